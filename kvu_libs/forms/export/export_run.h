#pragma once

#include "kvu_libs/forms/export/export_kinds.h"
#include "kvu_libs/forms/print/rules/print_choices.h"
#include "kvu_libs/forms/print/rules/printed_report.h"

namespace dms {

/// The folder of the user's last export while it exists, else `Export` in the working folder.
QString rememberedExportFolder(const Context& context);
void rememberExportFolder(const Context& context, const QString& folder);

/// Writes what the print dialog would print as a file `name` of that kind in `folder`, and opens it or tells
/// where it is. A workbook that cannot take all records becomes a CSV file. A failure is told too, and leaves
/// any earlier file of that name as it was.
void runExport(const Context& context, const PrintedReport& report, const PrintChoices& choices,
               const ExportKind& kind, const QString& folder, const QString& name);

}  // namespace dms
