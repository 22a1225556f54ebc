#pragma once

#include <QVariant>

#include "platform/tables/data_session.h"

class QSqlQuery;

// Between the values of an SQL driver and those of our cursors.
namespace dms {

Value valueFromSql(const QVariant& value);
QVariant valueForSql(const Value& value);

/// Reads the rest of a query's rows into a new cursor. Every field takes null, and is of the type and at
/// least of the size that its values need; a column of mixed types becomes text.
Cursor& cursorFromSql(QSqlQuery& query, DataSession& session, const QString& alias);

}  // namespace dms
