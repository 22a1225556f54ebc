#pragma once

#include "platform/reports/definition/report_definition.h"
#include "platform/tables/data_session.h"

namespace dms {

/// Which of the cursor's visible rows a report takes: those that pass both tests. An empty test passes all.
struct RowSelection {
    QString condition;  ///< an expression in the report's scope
    RowPredicate predicate;
};

/// Lays a report out over the rows of a cursor, in its order and under its filter. Without rows there is one
/// page, of the bands that need none. The cursor stands on each row in turn, and afterwards where it stood.
///
/// `scope` gives the names that the report may read beside the cursor's fields: start from the session's or
/// the context's scope and add `ofrmzak.czak`, `prn_set._kopie` and the like with addVariables(). The engine
/// adds `_pageno`, `_pagetotal` and `IFKNOWN("name", fallback)`, which reads a variable that may be missing.
///
/// Whatever fails, the Error's text names the report, and its subject is the report's name.
Document layOutReport(const ReportDefinition& report, Cursor& rows, const Scope& scope,
                      const RowSelection& selection = {});

/// Makes each of `values` a variable of the scope, named `object.name`, or just `name` when `object` is
/// empty. They hold over variables of the same name that the scope had.
void addVariables(Scope& scope, const QString& object, const Record& values);

}  // namespace dms
