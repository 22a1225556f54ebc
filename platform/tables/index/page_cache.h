#pragma once

#include <deque>
#include <unordered_map>

#include "platform/os/file_system.h"
#include "platform/tables/index/node.h"
#include "platform/values/error.h"

namespace dms::tables {

/// How much memory the index files of this process may use.
struct IndexMemory {
    /// For the keys of the tags that one index builds at once; beyond it they are sorted on the disk. Runs
    /// of this size merge about as fast as fewer, larger ones, and a bulk write of a million rows (an import
    /// of a price list) then holds about as much memory as one of a hundred thousand.
    size_t sorting = 8 << 20;
    /// For the leaves of one index file that are kept unpacked, at most; a small index gets less. Its
    /// branches stay besides.
    size_t leafCache = 96 << 20;
};
IndexMemory& indexMemory();

/// The unpacked pages of one index file, known by their offsets. A reference to a node lasts until trim() or
/// forget(). Branches stay once read, since every search passes through them; leaves take turns in what the
/// index's size and the process's setting leave.
class PageCache {
public:
    /// Which neighbours of a page that is not in the cache to read with it.
    enum class ReadAhead { None, Right, Left };

    explicit PageCache(File& file);

    File& file() const { return file_; }
    Error damage(const QString& fault, std::source_location where = std::source_location::current()) const;

    /// Throws kIndexDamaged.
    Node& node(quint32 offset, KeyShape shape, ReadAhead ahead = ReadAhead::None);
    /// Notes that a node is to be written by flush().
    void markChanged(quint32 offset);
    /// Gives the node a new page at the end of the file.
    quint32 add(Node node);
    /// Points a node at another neighbour; does nothing for kNoPage.
    void link(quint32 offset, KeyShape shape, quint32 Node::*side, quint32 neighbour);

    /// The root page of the tag whose header is at `header`.
    quint32 root(quint32 header);
    void setRoot(quint32 header, quint32 root);

    /// Writes the changed nodes. Answers whether the file has changed since the last call.
    bool flush();
    /// Keeps the memory bounded.
    void trim();
    /// Drops everything, changes included.
    void forget();
    /// Writes the changed nodes and drops all of them, for a writer that goes to the file past the cache.
    /// The next flush() answers that the file has changed.
    void handOver();

    /// What the leaves may take before trim() lets some go.
    size_t leafLimit() const { return leafLimit_; }

private:
    struct Cached {
        Node node;
        bool changed = false;
        bool used = false;     ///< since trim() last came by
        bool scanned = false;  ///< read by a walk along the leaves, and asked for by no search since
    };

    void writeChanged();
    void forgetBranches();
    void readPage(quint32 offset, Page& page, ReadAhead ahead);

    File& file_;
    size_t leafLimit_;
    std::unordered_map<quint32, Cached> nodes_;
    /// Branches by their offsets, found without the hash: every search passes through them. A branch
    /// leaves the cache only when all do or when branches alone fill it, and this is then emptied.
    struct Hot {
        quint32 offset = 0;
        Node* node = nullptr;
    };
    std::vector<Hot> hotBranches_;
    /// The leaves in the order in which trim() comes by them: one that was used since gets another round.
    std::deque<quint32> leafRound_;
    /// Pages read with a neighbour and not yet asked for, as they are in the file.
    std::unordered_map<quint32, Page> readAhead_;
    size_t leafWeight_ = 0;
    /// Of those, the leaves that only a walk has read.
    size_t scanWeight_ = 0;
    std::unordered_map<quint32, quint32> roots_;
    std::vector<quint32> changed_;
    bool fileChanged_ = false;
    size_t weight_ = 0;
    qint64 end_ = 0;  ///< 0 until a page is added
};

}  // namespace dms::tables
