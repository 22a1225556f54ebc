#pragma once

#include "platform/tables/index/tag_build.h"
#include "platform/tables/index/tag_key.h"
#include "platform/tables/index/tree.h"

namespace dms::tables {

/// A row's key in each tag; nothing where the tag's condition keeps the row out.
using RowKeys = std::vector<std::optional<std::string>>;

/// A table's compound index. Tags are known by their position, which is the order in which they were made.
class IndexFile {
public:
    /// Throws kIndexDamaged.
    IndexFile(File& file, const RowLayout& layout, const QString& alias);
    /// Leaves `file` an index with these tags and no keys.
    static void format(File& file, const std::vector<TagKey>& tags);

    const std::vector<TagKey>& tags() const { return tags_; }
    /// A tag whose expressions mean nothing here is left out of tags(), and nobody may change the table.
    const std::optional<Error>& foreignTag() const { return foreignTag_; }
    /// Takes in the keys that wait for the tag first, which ends every reference into pages().
    Tree tree(int tag);
    PageCache& pages() { return pages_; }

    RowKeys keysOf(const StoredRow& row) const;
    /// Moves a row from its keys `before` (none for a new row) to `after`.
    void update(quint32 row, const RowKeys& before, const RowKeys& after);
    /// Keys of a new row, which wait until the tag is next used or flushed. Those that reach an empty tag
    /// are sorted and written as a whole tree, with the same entries that update() would have made.
    void addLater(quint32 row, const RowKeys& keys, bool deleted);
    /// Called after each large write of a whole tree.
    void setWriteBehind(std::function<void()> writeBehind) { writeBehind_ = std::move(writeBehind); }

    /// The number that every writer raises, as it now stands in the file.
    quint32 changeCounter() const;
    /// Takes in every waiting key and writes the changed pages. Throws kDuplicateKey for two live rows
    /// with one key of a candidate tag that has been built whole.
    void flush();

private:
    void readTag(const QString& name, quint32 header, const RowLayout& layout, const QString& alias);
    Tree storedTree(int tag) { return {pages_, headers_[tag], tags_[tag].shape()}; }
    std::optional<quint32> firstRowWith(int tag, const std::string& key);
    void takeInWaiting(int tag);
    void build(int tag, SortedEntries& entries);

    PageCache pages_;
    std::vector<TagKey> tags_;
    std::vector<quint32> headers_;
    std::optional<Error> foreignTag_;
    std::vector<SortedEntries> waiting_;  ///< by tag, once anything waits
    std::function<void()> writeBehind_;
};

}  // namespace dms::tables
