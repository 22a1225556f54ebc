#pragma once

#include "platform/tables/data_session.h"

// The sound files that fuzzing starts from. Each function makes its files in the session's working folder.
namespace dms::fuzz {

/// parts.dbf, with every type of field, and its memo file.
void makeTable(DataSession& session);
/// parts.dbf with a memo file of the older form, parts.dbt.
void makeOldTable(DataSession& session);
/// parts.dbf and its index, with a tag of each kind and trees of several levels.
void makeIndexedTable(DataSession& session);
/// shop.dbc and its table parts.dbf.
void makeContainer(DataSession& session);
/// list.frx, with each kind of band and object, over the fields of sampleRows().
void makeReport(DataSession& session);
/// The same for labels in columns.
void makeLabels(DataSession& session);

/// The in-memory cursor `parts`, with every type of field.
Cursor& sampleRows(DataSession& session);
/// Over the fields of sampleRows(); together they call every built-in function.
QStringList sampleExpressions();

}  // namespace dms::fuzz
