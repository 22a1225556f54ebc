#pragma once

#include "platform/suite/context.h"

namespace dms {

/// A query for sql_func::sql_use(), and the counts that it gives back.
struct SqlQuery {
    struct Index {
        QString expression;
        QString tag;     ///< empty: named by the expression
        QString clause;  ///< any of ASCENDING, DESCENDING and CANDIDATE, and FOR with a condition
    };

    QString lcTableSql;        ///< the table in the database
    QString lcCursSql;         ///< the cursor to make
    QString lcExec;            ///< the query's text
    QString lcFields;          ///< a field list, for the caller's own use
    bool llReadWrite = false;  ///< the cursor's changes are written back
    QString lcRelatKey;        ///< the key field by which they are
    std::vector<Index> laOrder;

    qint64 lnReccountAll = 0;  ///< rows of the table
    int lnReccount = 0;        ///< rows of the cursor; counted only when it gets indexes
};

/// Runs queries on the suite's SQL database into cursors of the context's data session. Each method that
/// fails tells the user and answers false.
class sql_func {
public:
    explicit sql_func(Context& context) : context_(context) {}

    /// Connects `goConnectSQL`, which is made on first need and shared by all.
    bool sql_connect();
    /// Makes a cursor whose changes go back to `table` at each Cursor::commit().
    bool sql_use_rw(const QString& table, const QString& cursor, const QString& query,
                    const QString& keyField);
    /// An index that cannot be made is logged and left out.
    bool sql_use(SqlQuery& query);

    /// For the owner to fill and pass to sql_use().
    SqlQuery sql_par;

private:
    bool makeCursor(const SqlQuery& query);
    void countTable(SqlQuery& query);
    void addIndexes(Cursor& cursor, const SqlQuery& query);
    bool fail(const QString& text) const;

    Context& context_;
};

}  // namespace dms
