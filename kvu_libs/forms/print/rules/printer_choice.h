#pragma once

#include "platform/reports/printers.h"
#include "platform/suite/context.h"

namespace dms {

/// Load the default printer: the one that `report_x.dbf` gives this user for the report, in capitals. Empty
/// when it gives none, or when there is no such table.
QString nacti_def_prn(const Context& context, const QString& report);

/// The printer that the dialog starts with, as listed: the report's own, else `wanted`, else the first one.
/// Empty when the name that holds is only the beginning of an installed printer's; the user must then pick.
QString startingPrinter(const std::vector<InstalledPrinter>& installed, const QString& wanted,
                        const QString& reportsOwn);

}  // namespace dms
