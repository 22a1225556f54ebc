#pragma once

#include <QVariant>

#include "platform/tables/data_session.h"

class QSqlQuery;

// Between the values of an SQL driver and those of our cursors.
namespace dms {

/// What a table declares of one of its columns. The digits are known only for a decimal type; an integer
/// type has a scale of 0 and no precision.
struct DeclaredColumn {
    QString type;  ///< as declared, in capitals; empty when the driver does not tell
    int precision = -1;
    int scale = -1;

    /// From a declaration such as "DECIMAL(10,2)", "numeric(8)" or "INTEGER".
    static DeclaredColumn parse(const QString& declaration);

    bool isNumber() const;
    bool hasScale() const { return scale >= 0; }
    /// A number whose decimals the declaration leaves open, such as REAL or a bare DECIMAL.
    bool isFraction() const;
    /// Throws kNumericOverflow, naming the column, for a number that the column cannot hold as it is: one
    /// with more decimals than its scale or more whole digits than its precision leaves.
    void requireFits(const QString& column, const Value& value) const;
};

Value valueFromSql(const QVariant& value);
QVariant valueForSql(const Value& value);

/// Reads the rest of a query's rows into a new cursor. Every field takes null, and is of the type and at
/// least of the size that its values need; a column of mixed types becomes text. A column whose declaration
/// is known (`declared`, in the order of the query's columns) gets its decimals from it; any other number
/// column is sized by what all the rows fetched hold.
Cursor& cursorFromSql(QSqlQuery& query, DataSession& session, const QString& alias,
                      const std::vector<DeclaredColumn>& declared = {});

}  // namespace dms
