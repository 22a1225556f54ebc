#pragma once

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
    Tree tree(int tag) { return {pages_, headers_[tag], tags_[tag].shape()}; }
    PageCache& pages() { return pages_; }

    RowKeys keysOf(const StoredRow& row) const;
    /// Moves a row from its keys `before` (none for a new row) to `after`.
    void update(quint32 row, const RowKeys& before, const RowKeys& after);

    /// The number that every writer raises, as it now stands in the file.
    quint32 changeCounter() const;
    /// Writes the changed pages.
    void flush();

private:
    void readTag(const QString& name, quint32 header, const RowLayout& layout, const QString& alias);
    std::optional<quint32> firstRowWith(int tag, const std::string& key);

    PageCache pages_;
    std::vector<TagKey> tags_;
    std::vector<quint32> headers_;
    std::optional<Error> foreignTag_;
};

}  // namespace dms::tables
