#pragma once

#include "platform/reports/definition/report_definition.h"
#include "platform/tables/data_session.h"

// Report (.frx) and label (.lbx) tables. Each function opens the table for the length of the call and leaves
// the session as it was. The text of every Error names the report, and a table that is no report throws
// kTableDamaged. A path without an extension means ".frx". To copy a report, use copyTable().
namespace dms {

/// The definition is named after the file's stem.
ReportDefinition readReport(DataSession& session, const QString& path);
/// Makes the table and its memo file in place of any that are there.
void writeReport(DataSession& session, const QString& path, const ReportDefinition& definition);

/// The header record's lines of printer settings (see PrinterSettings).
QString readPrinterSettings(DataSession& session, const QString& path);
/// Replaces them, and empties the printer driver's own data (TAG and TAG2).
void writePrinterSettings(DataSession& session, const QString& path, const QString& lines);

}  // namespace dms
