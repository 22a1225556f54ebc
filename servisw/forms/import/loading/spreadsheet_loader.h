#pragma once

#include "servisw/forms/import/loading/mapped_rows.h"
#include "servisw/forms/import/progress.h"

namespace dms {

/// Copies a workbook (.xls) into the archive `106\dosle` under the system root, and appends stock cards from
/// the first sheet of that copy to the import cursor. The mapping holds column letters. The rows are those
/// behind an "X" in column A, up to the next "X" or empty cell there, but those without a part number.
/// Nothing when the sheet has no such block.
std::optional<LoadCount> loadSpreadsheet(Context& context, const LoadRequest& request,
                                         ImportProgress& progress);

}  // namespace dms
