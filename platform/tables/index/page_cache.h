#pragma once

#include <unordered_map>

#include "platform/os/file_system.h"
#include "platform/tables/index/node.h"
#include "platform/values/error.h"

namespace dms::tables {

/// The unpacked pages of one index file, known by their offsets. A reference to a node lasts until trim() or
/// forget().
class PageCache {
public:
    explicit PageCache(File& file) : file_(file) {}

    File& file() const { return file_; }
    Error damage(const QString& fault, std::source_location where = std::source_location::current()) const;

    /// Throws kIndexDamaged.
    Node& node(quint32 offset, KeyShape shape);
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

private:
    struct Cached {
        Node node;
        bool changed = false;
    };

    void writeChanged();

    File& file_;
    std::unordered_map<quint32, Cached> nodes_;
    std::unordered_map<quint32, quint32> roots_;
    std::vector<quint32> changed_;
    bool fileChanged_ = false;
    size_t weight_ = 0;
    qint64 end_ = 0;  ///< 0 until a page is added
};

}  // namespace dms::tables
