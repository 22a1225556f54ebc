#pragma once

#include <optional>

#include "platform/suite/context.h"
#include "platform/suite/job_order.h"

namespace dms {

/// The entry program of the service inspections: brings the module's tables up to date, lets the user choose
/// an inspection and work with it, and returns when the last dialog is closed.
///
/// It works in the caller's data session, on the host's open tables, with the job order as the current row of
/// `aozak`. The outcome is in `goApp.oProhlidka.iAkce`.
///
/// `tcVIN` may be empty. `toCusZakazka` may be null: the inspections are then only shown, priced and printed.
/// `tiKm` is the odometer reading; it comes back as the km of the filed inspection or of the step that the
/// user picked. False only when the host has no `goQV`.
bool vadudodu(Context& context, const QString& tcVIN, JobOrder* toCusZakazka, std::optional<int>& tiKm);

}  // namespace dms
