#pragma once

#include "servisw/forms/import/loading/mapped_rows.h"
#include "servisw/forms/import/progress.h"

namespace dms {

/// Appends the records of a source table to the kind's import cursor, but those without the kind's key. When
/// it throws, the rows loaded so far stay there.
LoadCount loadSourceTable(const Context& context, const LoadRequest& request, ImportProgress& progress);

}  // namespace dms
