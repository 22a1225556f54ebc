#pragma once

#include "platform/tables/store/table_store.h"
#include "platform/tables/transaction.h"

namespace dms::tables {

/// A session's transaction, with one level for each Transaction object that has joined it.
class OpenTransaction {
public:
    OpenTransaction(DataSession::State& session, Transaction::Kind kind, const QString& operation);

    void beginLevel();
    bool isOutermost() const { return levels_.size() == 1; }
    /// The outermost level writes everything; when that throws, the level is still open.
    void commitLevel();
    void rollBackLevel() noexcept;

    /// Whether the table is changed in place, behind backups, rather than row by row in memory.
    bool rewrites(TableStore& store) const;
    /// Keeps the table open to the end, and frees its locks then.
    void enlist(const std::shared_ptr<TableStore>& store);
    void record(TableStore& store, RecordNumber number, PendingRows::Pending row);
    /// A rollback no longer brings back what this cursor's buffer held.
    void forgetBuffer(quint64 cursor);

private:
    struct Undo {
        TableStore* store;
        RecordNumber number;
        std::optional<PendingRows::Pending> before;
    };
    struct Level {
        size_t undoSize = 0;
        quint64 directWrites = 0;
        std::map<quint64, std::pair<Buffering, PendingRows>> buffers;
    };

    quint64 directWrites() const;
    void writeEverything();
    void undoRows();
    void restoreBuffers(Level& level);
    void finish();

    DataSession::State& session_;
    Transaction::Kind kind_;
    QString operation_;
    /// Of a bulk transaction; it lists the tables that are rewritten.
    std::shared_ptr<WorkNote> note_;
    std::vector<Level> levels_;
    std::map<std::shared_ptr<TableStore>, quint64> stores_;  ///< with their direct writes when they came
    std::vector<Undo> undo_;                                 ///< of the inner levels
    bool doomed_ = false;
};

}  // namespace dms::tables
