#pragma once

#include <QtGlobal>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dms::tables {

constexpr int kPageSize = 512;
constexpr int kLongestKey = 240;
constexpr quint32 kNoPage = 0xFFFFFFFF;

using Page = std::array<char, kPageSize>;

/// What all keys of one tag share.
struct KeyShape {
    int length = 0;
    char fill = ' ';

    bool operator==(const KeyShape&) const = default;
};

/// A place in a tag: keys sort by their bytes, then by row.
struct Entry {
    std::string_view key;
    quint32 row = 0;

    auto operator<=>(const Entry&) const = default;
};

/// One page of a tag's tree, with its keys unpacked. A branch holds the last entry of each of its children.
class Node {
public:
    Node(KeyShape shape, bool leaf) : shape_(shape), leaf_(leaf) {}
    /// Nothing when the bytes are no page of such a tag.
    static std::optional<Node> decode(const Page& page, KeyShape shape);
    /// The node must fit.
    Page encode() const;
    bool fits() const;

    KeyShape shape() const { return shape_; }
    bool isLeaf() const { return leaf_; }
    int size() const { return static_cast<int>(rows_.size()); }
    Entry entry(int i) const { return {key(i), rows_[i]}; }
    Entry last() const { return entry(size() - 1); }
    quint32 child(int i) const { return children_[i]; }
    /// The first position whose entry is not less than `wanted`.
    int lowerBound(const Entry& wanted) const;

    void insert(int i, const Entry& entry, quint32 child = 0);
    void erase(int i);
    /// Moves the entries from position `i` on into a new node.
    Node splitAt(int i);

    bool root = false;
    quint32 left = kNoPage;
    quint32 right = kNoPage;

private:
    /// How a leaf stores one key: without what it shares with the key before it, and without its fill.
    struct Packing {
        int shared;
        int stored;
    };

    std::string_view key(int i) const { return {&keys_[size_t(i) * shape_.length], size_t(shape_.length)}; }
    int significantLength(int i) const;
    Packing packing(int i) const;
    void measure() const;
    int slotSize() const;
    bool decodeLeaf(const Page& page, int count);
    bool decodeBranch(const Page& page, int count);
    void encodeLeaf(Page& page) const;

    KeyShape shape_;
    bool leaf_;
    std::string keys_;
    std::vector<quint32> rows_;
    std::vector<quint32> children_;
    // Of a leaf: measured when first needed, then kept up by insert().
    mutable int storedBytes_ = -1;
    mutable quint32 highestRow_ = 0;
};

}  // namespace dms::tables
