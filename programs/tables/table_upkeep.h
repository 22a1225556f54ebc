#pragma once

#include "platform/suite/context.h"

// What the table-maintenance form does. All of it happens in a data session of its own.
namespace dms {

/// A table file that was looked at.
struct SurveyedTable {
    QString path;  ///< under the data root
    int rows = 0;
    int deletedRows = 0;
    QString fault;  ///< why it cannot be read; empty for a sound table
};

/// Opens and reads through every table in and below the data root.
std::vector<SurveyedTable> surveyTables(const Context& context);
SurveyedTable surveyTable(const Context& context, const QString& path);

// Both throw kAccessDenied while anybody has the table open.

/// Builds every tag of the table's index anew.
void rebuildIndex(const Context& context, const QString& path);
/// Removes the table's deleted rows for good.
void packTable(const Context& context, const QString& path);

}  // namespace dms
