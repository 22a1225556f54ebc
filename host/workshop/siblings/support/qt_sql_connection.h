#pragma once

#include "host/workshop/siblings/support/support_log.h"

namespace dms {

/// Stands in for the support program's SQL connection, through one of Qt's drivers. Why a call failed is in
/// the support log.
///
/// A bound cursor's commit() writes its rows in one transaction of the database, and only the fields that
/// were changed. It throws kUpdateConflict when a key no longer finds exactly one row, and kWriteFailed when
/// the database refuses.
class QtSqlConnection : public sql_connection {
public:
    QtSqlConnection(const QString& driver, const QString& database, SupportLog log);

    bool dej_sql_connection() override;
    void dej_SQL_ZapisLog(const QString& text, const QString& category) override;
    int dej_SQL_Exec(const QString& command, const QString& cursor, const QString& resultName,
                     DataSession& session) override;
    bool dej_SQL_WriterCursor(Cursor& cursor, const QString& table, const QString& keyField) override;

private:
    class Database;

    /// Shared with the bound cursors, which may outlive this object.
    std::shared_ptr<Database> database_;
    SupportLog log_;
};

}  // namespace dms
