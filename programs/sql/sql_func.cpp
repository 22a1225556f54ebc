/*
 * Turns query texts into cursors, which can be writable and indexed. sql_connect() has to come
 * first, since the query methods use the shared connection but never make it. sql_use() counts the
 * whole table, makes the cursor and then adds the indexes; sql_use_rw() goes straight to the
 * cursor. Both reach the database through makeCursor(), and failures end in fail(), whose false is
 * passed on as the result.
 */
#include "programs/sql/sql_func.h"

#include <QRegularExpression>

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr std::chrono::milliseconds kFailureShownFor{3000};

// The direction words may stand before or after the condition, which ends as early as the rest
// allows: "FOR stav = 1 DESC" gives the condition "stav = 1" and a descending tag.
Tag tagOf(const SqlQuery::Index& index) {
    static const QRegularExpression kClause(
        R"(^(?:\s*(?:ASC|DESC|CAND)\w*)*\s*(?:FOR\s+(.+?))?(?:\s+(?:ASC|DESC|CAND)\w*)*\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    const auto match = kClause.match(index.clause);
    if (!match.hasMatch())
        throw Error(kSyntaxError, QString("Dodatek indexu „%1“ není platný.").arg(index.clause));
    const QString condition = match.captured(1);
    // The condition is cut out before the words are looked for, or a field such as DESCR in it
    // would turn the order round.
    const QString words = upper(QString(index.clause).remove(match.capturedStart(1), condition.size()));
    return {.name = trim(trim(index.tag).isEmpty() ? index.expression : index.tag),
            .key = index.expression,
            .condition = condition,
            .descending = words.contains("DESC"),
            .candidate = words.contains("CAND")};
}

}  // namespace

bool sql_func::sql_connect() {
    auto& connection = context_.variables.goConnectSQL;
    if (!connection)
        connection = context_.siblings.createSqlConnection(context_);
    // A connection object that fails here stays in the shared variable, and the next call tries it
    // again.
    if (!connection || !connection->dej_sql_connection() || connection->sql_handel <= 0)
        return fail("Chyba připojení na SQL databazi ! ");
    connection->dej_SQL_ZapisLog("Spuštiní aplikace PODPORY", "CEN");
    return true;
}

bool sql_func::sql_use_rw(const QString& table, const QString& cursor, const QString& query,
                          const QString& keyField) {
    return makeCursor({.lcTableSql = table,
                       .lcCursSql = cursor,
                       .lcExec = query,
                       .llReadWrite = true,
                       .lcRelatKey = keyField});
}

bool sql_func::sql_use(SqlQuery& query) {
    // A count that fails is passed over in silence and leaves `lnReccountAll` as it was.
    countTable(query);
    if (!makeCursor(query))
        return false;
    // The first entry decides: when its expression is blank, no index is made and `lnReccount` is
    // not set.
    if (!query.laOrder.empty() && !trim(query.laOrder.front().expression).isEmpty()) {
        Cursor& cursor = context_.session.cursor(query.lcCursSql);
        addIndexes(cursor, query);
        query.lnReccount = cursor.recordCount();
    }
    return true;
}

bool sql_func::makeCursor(const SqlQuery& query) {
    sql_connection* connection = context_.variables.goConnectSQL.get();
    DataSession& session = context_.session;
    const bool ran = connection && connection->dej_SQL_Exec(query.lcExec, query.lcCursSql, {}, session) >= 0;
    Cursor* cursor = ran ? session.find(query.lcCursSql) : nullptr;
    // A statement can run and still leave no cursor of that name, which counts as a failure. A
    // cursor that was found implies a connection, so the pointer can be used behind the `||`.
    if (!cursor ||
        (query.llReadWrite && !connection->dej_SQL_WriterCursor(*cursor, query.lcTableSql, query.lcRelatKey)))
        return fail("Chyba při vytvoření cursoru " + query.lcCursSql + "!");
    return true;
}

void sql_func::countTable(SqlQuery& query) {
    sql_connection* connection = context_.variables.goConnectSQL.get();
    const QString count = "SELECT COUNT(*) FROM " + sqlIdentifier(query.lcTableSql);
    if (connection && connection->dej_SQL_Exec(count, {}, "lnReccountAll", context_.session) >= 0)
        query.lnReccountAll = connection->results.integer("lnReccountAll");
}

void sql_func::addIndexes(Cursor& cursor, const SqlQuery& query) {
    for (const SqlQuery::Index& index : query.laOrder) {
        try {
            const Tag tag = tagOf(index);
            cursor.addTag(tag);
            // Each tag that works takes over the order, so the last usable entry decides how the
            // cursor is sorted.
            cursor.setOrder({tag.name});
            cursor.first();
        } catch (const Error& error) {
            context_.log(error, "sql_func");
        }
    }
}

bool sql_func::fail(const QString& text) const {
    context_.desktop.show({.text = text,
                           .title = "Otevření souboru",
                           .icon = Icon::Information,
                           .timeout = kFailureShownFor,
                           .defaultButton = 1});
    return false;
}

}  // namespace dms
