#pragma once

#include "platform/office/sheet.h"
#include "platform/reports/page.h"

namespace dms {

/// A report's texts, numbers and dates in rows and columns, page after page. The columns are those of the
/// band that is printed most often, so that a list can be sorted and summed; other texts fall in with them.
Sheet sheetOf(const Document& document);

}  // namespace dms
