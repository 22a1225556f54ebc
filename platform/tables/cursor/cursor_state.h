#pragma once

#include "platform/tables/cursor/finder.h"
#include "platform/tables/cursor/new_rows.h"
#include "platform/tables/data_session.h"
#include "platform/tables/store/table_view.h"

namespace dms {

namespace tables {
class OpenTransaction;
}

struct Cursor::State {
    using Changes = std::vector<std::pair<RecordNumber, const tables::RowChange*>>;

    State(DataSession::State& session, std::shared_ptr<tables::TableStore> store, QString alias, int workArea,
          const OpenOptions& options);

    // What the cursor sees (cursor.cpp).

    bool joinsTransactions() const { return !outsideTransactions && !store->isInMemory(); }
    /// Null when none is open, or when the cursor takes no part.
    tables::OpenTransaction* transaction() const;
    tables::TableView view() const;
    tables::TableView viewBelowBuffer() const;
    /// Sees a change of either the table or the buffer.
    quint64 contentRevision() const { return store->revision() + bufferRevision; }
    bool isVisible(const tables::StoredRow& row) const;
    /// Throws kTagNotFound.
    int tagNamed(const QString& name) const;
    tables::Route routeOfOrder() const;
    Error error(int number, const char* text,
                std::source_location where = std::source_location::current()) const;

    // The current row (moving.cpp).

    /// Null goes past the end. Answers whether the cursor stands on a row.
    bool landOn(const tables::StoredRow* row);
    bool landOn(RecordNumber number);
    bool landOnFirstOf(const tables::Route& route, const RowPredicate& wanted = {});
    /// Commits a row buffer.
    void leaveRow();

    // Changing rows (changing.cpp).

    void requireWritable() const;
    void requireRow() const;
    void change(tables::RowChange change);
    void append(std::vector<tables::RowChange> rows);
    /// Writes rows past the buffer: into the transaction, or else into the table.
    tables::RowWrites write(const Changes& changes, OnConflict onConflict);
    void send(tables::RowWrites& rows);
    void sendToTransaction(tables::RowWrites& rows);
    /// Begins the rewrite of a table that a Bulk transaction changes in place.
    void enlist();

    // The buffer (buffering.cpp).

    bool isPessimistic() const;
    bool buffersOneRow() const;
    void putInBuffer(RecordNumber number, tables::RowChange change);
    void dropFromBuffer(RecordNumber number);
    std::vector<RecordNumber> bufferedRows(Rows rows) const;
    void commit(Rows rows, OnConflict onConflict);
    std::vector<CommittedRow> describe(const Changes& changes) const;
    /// Gives new rows the numbers that they have got in the file.
    void followWrittenRows();
    /// After a rollback.
    void restore(Buffering mode, tables::PendingRows rows) noexcept;

    /// Catches up with a change of the table's tags or fields (rewriting.cpp).
    void reattach();

    // Locks (locking.cpp).

    /// Enlists the table in the transaction, which then holds what is locked or released.
    tables::Locker locker();
    void lock(RecordNumber number, tables::RowLocks::Reason reason);
    void releaseLocks(unsigned reasons);

    DataSession::State& session;
    const std::shared_ptr<tables::TableStore> store;
    const QString alias;
    const int workArea;
    const bool readOnly;
    const bool outsideTransactions;
    const quint64 serial;

    tables::StoredRow current;
    Order order;
    int orderTag = tables::kNoTag;
    RowPredicate filter;
    quint64 filterSerial = 0;

    Buffering buffering = Buffering::None;
    tables::PendingRows buffer;
    quint64 bufferRevision = 0;
    WriteThrough writeThrough;

    std::function<void(Cursor&)> fill;  ///< of a view
    tables::Finder finder;
    tables::NewRows newRows;

    /// What revision() last answered, and for which content, order, filter and setting.
    quint64 revision = 0;
    std::tuple<quint64, Order, quint64, bool> revisionBasis;
};

}  // namespace dms
