#pragma once

#include "platform/widgets/form.h"

// Small forms in the place of those in which a real host holds the warehouse's classes. None changes a stock
// card. Each call returns when its form is closed.
namespace dms {

/// Rows of a batch change, with a sentence about what the current one would do.
void showBatchChange(Context& context);
/// A report's selection, whose state is saved, restored, renamed and deleted.
void showReportSettings(Context& context);
void showThreeWayPanel(Context& context);
/// A page for each of the other grid classes.
void showWarehouseGrids(Context& context);
/// The same form, started but not shown.
FormPtr<Form> makeWarehouseGrids(Context& context);

}  // namespace dms
