#pragma once

#include "platform/tables/data_session.h"

namespace dms {

/// Everything that a session writes to its tables while this object lives takes effect together at commit(),
/// or not at all: also when the process is killed or the disk is full at any write. Until then only this
/// session sees the changes. Leaving the scope without commit() rolls back, and that also puts each table's
/// buffer back as it was at the start. Changes that still wait in a buffer at commit() stay there.
///
/// A Transaction made inside another joins it: its rollback undoes its own part, and its commit takes effect
/// with the outer one's.
class Transaction {
public:
    enum class Kind {
        Rows,
        /// For refilling tables that are open exclusively: any number of rows, and Cursor::clear() is undone
        /// too. It cannot be nested.
        Bulk,
    };

    /// The `operation`, as the user knows it, names the work in the log should a kill cut it short.
    explicit Transaction(DataSession& session, Kind kind = Kind::Rows, const QString& operation = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Returns when the changes are safe on the disk. When it throws, they are rolled back.
    void commit();
    void rollback();

private:
    DataSession& session_;
    bool open_ = true;
};

}  // namespace dms
