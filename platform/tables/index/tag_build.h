#pragma once

#include <functional>
#include <memory>

#include "platform/tables/index/page_cache.h"

class QTemporaryFile;

namespace dms::tables {

/// The entries of one tag, gathered in any order and handed out sorted by key and then by row. What does not
/// fit in `memory` bytes goes in sorted runs to a temporary file, which are merged at the end.
class SortedEntries {
public:
    /// One entry and whether its row is deleted, which a candidate tag needs to know.
    using Visit = std::function<void(const Entry& entry, bool deleted)>;

    SortedEntries(KeyShape shape, size_t memory);
    ~SortedEntries();
    SortedEntries(SortedEntries&&) noexcept;
    SortedEntries& operator=(SortedEntries&&) noexcept;

    /// The key has the shape's length. Throws kWriteFailed when a run cannot be written.
    void add(std::string_view key, quint32 row, bool deleted);
    qint64 size() const { return count_; }
    bool empty() const { return count_ == 0; }
    /// Visits every entry in order and leaves this empty. Throws kReadFailed or what `visit` throws.
    void drain(const Visit& visit);

private:
    struct Run {
        qint64 offset;
        qint64 records;
    };

    int recordSize() const { return shape_.length + 5; }
    void sortMemory();
    void spill();
    void merge(const Visit& visit);

    KeyShape shape_;
    size_t memory_;
    std::string records_;  ///< key, row big-endian so that the bytes sort as the entries do, deleted flag
    /// Of the records in memory: the first bytes of each as a number, and its place.
    struct Sorted {
        quint64 prefix;
        quint32 index;
    };
    std::vector<Sorted> order_;
    std::unique_ptr<QTemporaryFile> runsFile_;
    std::vector<Run> runs_;
    qint64 count_ = 0;
};

/// Writes a tree from entries that arrive in order, bottom-up and with full pages, at the end of the file.
/// Its root goes to the page `root`, which the tag already has.
class TreeBuild {
public:
    /// `writtenBehind` is called after each large write, so that the caller may pass it on to the disk.
    TreeBuild(File& file, quint32 root, KeyShape shape, std::function<void()> writtenBehind = {});

    /// Throws kWriteFailed for a file that would grow too large.
    void add(const Entry& entry);
    void finish();

private:
    struct Level {
        Node node;
        std::optional<std::pair<quint32, Node>>
            waiting;  ///< full, at its offset, until its right neighbour has one
        quint32 lastOffset = kNoPage;
    };

    void addTo(size_t level, const Entry& entry, quint32 child);
    /// Gives the level's node an offset and starts another.
    void close(size_t level);
    void put(quint32 offset, const Node& node);
    void writeOut();

    File& file_;
    quint32 root_;
    KeyShape shape_;
    std::function<void()> writtenBehind_;
    std::vector<Level> levels_;
    qint64 end_;
    std::map<quint32, Page> unwritten_;
};

}  // namespace dms::tables
