/*
 * Turns the 512-byte pages of a tag's tree into nodes with plain keys and back. decode() checks
 * the numbers it reads before it relies on them, and refuses a page whose entries do not rise.
 * insert(), erase() and splitAt() then work on keys of full length, laid end to end in keys_ and
 * parallel to rows_ and, in a branch, children_. Callers change a node, ask fits() and only then
 * call encode(), which packs a leaf again from scratch.
 */
#include "platform/tables/index/node.h"

#include <bit>
#include <cstring>

#include "platform/tables/format/bytes.h"

namespace dms::tables {
namespace {

constexpr int kRootKind = 1;
constexpr int kLeafKind = 2;
constexpr int kBranchStart = 12;
constexpr int kLeafStart = 24;
constexpr int kSmallestSlot = 3;

// `bits` must stay below 64, or the shift is undefined; decodeLeaf() lets through 32 at most.
constexpr quint64 maskOf(int bits) {
    return (quint64(1) << bits) - 1;
}

// Shared and trailing counts run from 0 up to the length itself, so the length must fit too: 10
// takes 4 bits, 240 takes 8.
int countBits(KeyShape shape) {
    return std::bit_width(unsigned(shape.length));
}

}  // namespace

std::optional<Node> Node::decode(const Page& page, KeyShape shape) {
    const int kind = little<quint16>(&page[0]);
    const int count = little<quint16>(&page[2]);
    Node node(shape, kind & kLeafKind);
    node.root = kind & kRootKind;
    node.left = little<quint32>(&page[4]);
    node.right = little<quint32>(&page[8]);
    if (!(node.leaf_ ? node.decodeLeaf(page, count) : node.decodeBranch(page, count)))
        return std::nullopt;
    // Leaves are checked for order while they are unpacked. A branch may not hold equal entries
    // either, as lowerBound() needs a strict order.
    if (!node.leaf_)
        for (int i = 1; i < count; ++i)
            if (node.entry(i - 1) >= node.entry(i))
                return std::nullopt;
    return node;
}

bool Node::decodeBranch(const Page& page, int count) {
    const int step = shape_.length + 8;
    // An empty branch would lead nowhere, so it is refused, while an empty leaf is valid: it is
    // the root of a tag without keys.
    if (count == 0 || kBranchStart + count * step > kPageSize)
        return false;
    for (int i = 0; i < count; ++i) {
        const char* at = &page[kBranchStart + i * step];
        keys_.append(at, shape_.length);
        rows_.push_back(big<quint32>(at + shape_.length));
        children_.push_back(big<quint32>(at + shape_.length + 4));
    }
    return true;
}

bool Node::decodeLeaf(const Page& page, int count) {
    if (count == 0)
        return true;
    const int rowBits = quint8(page[20]);
    const int sharedBits = quint8(page[21]);
    const int trailingBits = quint8(page[22]);
    const int slot = quint8(page[23]);
    const int slotsEnd = kLeafStart + count * slot;
    if (slot == 0 || slot > 8 || rowBits > 32 || sharedBits > 8 || trailingBits > 8 || slotsEnd > kPageSize)
        return false;

    const int length = shape_.length;
    // Starting from fill means that the trailing bytes, which a leaf only counts, need no further
    // work.
    keys_.assign(size_t(count) * length, shape_.fill);
    rows_.resize(count);
    int end = kPageSize;
    for (int i = 0; i < count; ++i) {
        // Read as the eight bytes that end with the slot, which never reach past the page.
        const quint64 bits = little<quint64>(&page[kLeafStart + (i + 1) * slot - 8]) >> (64 - 8 * slot);
        // With a length of 10 and 4-bit counts, a 3-byte slot has 16 bits for the row. Shared 2
        // and trailing 3 then leave 5 stored bytes.
        const int shared = bits >> rowBits & maskOf(sharedBits);
        const int stored = length - shared - int(bits >> (rowBits + sharedBits) & maskOf(trailingBits));
        end -= stored;
        // Key bytes grow down from the end of the page and must not run into the slots. The first
        // key has none before it to share with.
        if (stored < 0 || end < slotsEnd || (i == 0 && shared > 0))
            return false;
        rows_[i] = bits & maskOf(rowBits);
        char* key = &keys_[size_t(i) * length];
        if (shared > 0)
            std::memcpy(key, key - length, shared);
        std::memcpy(key + shared, page.data() + end, stored);
        // The entries must rise; the key before shares the first `shared` bytes.
        if (i > 0) {
            const char* before = key - length;
            int at = shared;
            while (at < length && key[at] == before[at])
                ++at;
            // Bytes compare unsigned, as std::string_view does in Entry; equal keys need a rising
            // row.
            if (at < length ? uchar(key[at]) < uchar(before[at]) : rows_[i] <= rows_[i - 1])
                return false;
        }
    }
    return true;
}

Page Node::encode() const {
    Page page{};
    putLittle<quint16>(&page[0], (root ? kRootKind : 0) | (leaf_ ? kLeafKind : 0));
    putLittle<quint16>(&page[2], size());
    putLittle<quint32>(&page[4], left);
    putLittle<quint32>(&page[8], right);
    if (leaf_) {
        encodeLeaf(page);
        return page;
    }
    for (int i = 0; i < size(); ++i) {
        char* numbers = std::ranges::copy(key(i), &page[kBranchStart + i * (shape_.length + 8)]).out;
        putBig<quint32>(numbers, rows_[i]);
        putBig<quint32>(numbers + 4, children_[i]);
    }
    return page;
}

void Node::encodeLeaf(Page& page) const {
    measure();
    const int slot = slotSize();
    const int bits = countBits(shape_);
    // The row gets the bits that the two counts leave: a 3-byte slot with 4-bit counts gives it 24
    // - 8 = 16.
    const int rowBits = std::min(32, slot * 8 - 2 * bits);
    putLittle<quint16>(&page[12], kPageSize - kLeafStart - size() * slot - storedBytes_);
    putLittle<quint32>(&page[14], maskOf(rowBits));
    page[18] = page[19] = char(maskOf(bits));
    page[20] = char(rowBits);
    page[21] = page[22] = char(bits);
    page[23] = char(slot);

    int end = kPageSize;
    for (int i = 0; i < size(); ++i) {
        const auto [shared, stored] = packing(i);
        const quint64 trailing = shape_.length - shared - stored;
        // Little-endian order puts the used low bytes first, so copying `slot` bytes drops only
        // zeros.
        const quint64 word =
            qToLittleEndian(rows_[i] | quint64(shared) << rowBits | trailing << (rowBits + bits));
        std::memcpy(&page[kLeafStart + i * slot], &word, slot);
        end -= stored;
        std::memcpy(page.data() + end, key(i).data() + shared, stored);
    }
}

// For a key made of fill alone, npos + 1 wraps to 0, so nothing of it is stored.
int Node::significantLength(int i) const {
    return int(key(i).find_last_not_of(shape_.fill) + 1);
}

// Fill does not count as shared, since the trailing count covers it. With length 6, "ABC   " after
// "AB    " shares 2, stores 1 and trails 3; a repeat of "ABC   " stores 0.
Node::Packing Node::packing(int i) const {
    const int length = significantLength(i);
    if (i == 0)
        return {0, length};
    const char* current = key(i).data();
    const char* limit = current + std::min(length, significantLength(i - 1));
    const int shared = std::mismatch(current, limit, key(i - 1).data()).first - current;
    return {shared, length - shared};
}

// A negative storedBytes_ means not measured.
void Node::measure() const {
    if (storedBytes_ >= 0)
        return;
    storedBytes_ = 0;
    highestRow_ = 0;
    for (int i = 0; i < size(); ++i) {
        storedBytes_ += packing(i).stored;
        highestRow_ = std::max(highestRow_, rows_[i]);
    }
}

// Rows up to 1000 (10 bits) and two 4-bit counts make 18 bits, hence 3 bytes; a 32-bit row with
// 8-bit counts needs 6.
int Node::slotSize() const {
    return std::max(kSmallestSlot, (int(std::bit_width(highestRow_)) + 2 * countBits(shape_) + 7) / 8);
}

bool Node::fits() const {
    if (!leaf_)
        return kBranchStart + size() * (shape_.length + 8) <= kPageSize;
    measure();
    return kLeafStart + size() * slotSize() + storedBytes_ <= kPageSize;
}

int Node::lowerBound(const Entry& wanted) const {
    int low = 0;
    for (int high = size(); low < high;) {
        const int middle = (low + high) / 2;
        if (entry(middle) < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The key must have exactly the shape's length, or every later key shifts. Only the new key and
// the one after it pack differently now, so the measure is corrected for these two instead of
// being taken anew.
void Node::insert(int i, const Entry& entry, quint32 child) {
    const bool measured = storedBytes_ >= 0;
    const bool followed = i < size();
    if (measured && followed)
        storedBytes_ -= packing(i).stored;
    keys_.insert(size_t(i) * shape_.length, entry.key);
    rows_.insert(rows_.begin() + i, entry.row);
    if (!leaf_)
        children_.insert(children_.begin() + i, child);
    if (measured) {
        storedBytes_ += packing(i).stored + (followed ? packing(i + 1).stored : 0);
        highestRow_ = std::max(highestRow_, entry.row);
    }
}

void Node::erase(int i) {
    keys_.erase(size_t(i) * shape_.length, shape_.length);
    rows_.erase(rows_.begin() + i);
    if (!leaf_)
        children_.erase(children_.begin() + i);
    // The highest row may have just gone, which a running maximum cannot undo, so the next fits()
    // measures again.
    storedBytes_ = -1;
}

// The new node has no neighbours and no root mark; the caller links it. Its first key loses what
// it shared, so the two halves can take more bytes together than the whole did.
Node Node::splitAt(int i) {
    Node rest(shape_, leaf_);
    rest.keys_ = keys_.substr(size_t(i) * shape_.length);
    keys_.resize(size_t(i) * shape_.length);
    rest.rows_.assign(rows_.begin() + i, rows_.end());
    rows_.resize(i);
    if (!leaf_) {
        rest.children_.assign(children_.begin() + i, children_.end());
        children_.resize(i);
    }
    storedBytes_ = -1;
    return rest;
}

}  // namespace dms::tables
