#pragma once

#include "kvu_libs/classlbs/cforms/filter/filter_list.h"
#include "platform/widgets/grid/grid_column.h"

namespace dms {

/// The quick-filter builder: asks for one condition on a column, in the dialog `frmqfilter`, which starts
/// with the value of the current row. Nothing when the user cancels, and for a column that is masked or not
/// bound. `joinedTo` is shown as the conditions that the new one will follow.
std::optional<FilterEntry> cfilter_par(GridColumn& column, const QString& joinedTo = {});

}  // namespace dms
