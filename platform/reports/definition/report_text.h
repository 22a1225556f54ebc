#pragma once

#include "platform/reports/definition/report_definition.h"
#include "platform/tables/data_session.h"

namespace dms {

/// Reads a definition in the text form that the folder `reports/` keeps (docs/reports.md); writeReport()
/// makes a table of it. Throws kSyntaxError with the report's name and the line.
ReportDefinition parseReportText(const QString& name, const QString& text);

/// Writes the table of every definition that is built into the program into `folder`, which is made when
/// missing: didir214cze.frx, ucty.frx, err_prn.frx and skobjed1.frx. A report that is there already may have
/// been adapted, and stays.
void installReports(DataSession& session, const QString& folder);

}  // namespace dms
