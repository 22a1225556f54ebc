#pragma once

#include "platform/tables/store/table_store.h"

namespace dms::tables {

/// A table with the rows of a transaction, and then those of a buffer, laid over it. All that reads the
/// files is for use inside TableStore::read().
class TableView {
public:
    explicit TableView(TableStore& store, const PendingRows* transaction = nullptr,
                       const PendingRows* buffer = nullptr);

    bool hasPendingRows() const { return transaction_ || buffer_; }
    /// Nothing when the number names no row.
    std::optional<RowImage> row(RecordNumber number) const;
    /// The row that an entry of a tag names. Throws kIndexDamaged.
    RowImage indexedRow(RecordNumber number) const;
    /// Turns a row as read from the file into the row as seen here.
    void overlay(RecordNumber number, RowImage& stored) const;
    /// The nearest row from `rank` on that is not yet in the file; 0 when there is none.
    Rank newRowFrom(Rank rank, bool backwards) const;

    /// Visits a tag's entries from `from` on, while they begin with `prefix` and `visit` answers true.
    /// `visit` may read rows, but no tag.
    void walk(int tag, const Position& from, bool backwards, std::string_view prefix,
              const std::function<bool(const Entry&)>& visit) const;

    /// Throws kDuplicateKey if writing these rows would give two live rows one key of a candidate tag.
    void checkCandidates(const RowWrites& rows, const std::vector<RowKeys>& keys) const;

private:
    /// Puts a buffered change, if there is one, on top of the row below it.
    void overlayBuffer(const RowChange* change, RowImage& stored) const;
    void checkCandidate(int tag, const RowWrites& rows, const std::vector<RowKeys>& keys) const;

    TableStore& store_;
    // Null when empty.
    const PendingRows* transaction_;
    const PendingRows* buffer_;
};

}  // namespace dms::tables
