#pragma once

#include "platform/office/sheet.h"

namespace dms {

/// Some cells of a sheet.
struct SheetSelection {
    Sheet& sheet;
    CellRange range;
};

/// Styles the cells as headings: small bold text, centred and wrapped, on light green.
void ExNadpis(const SheetSelection& ox);
/// Fits the columns to the cells and draws a thin line around each of them.
void ExRamecky(const SheetSelection& ox);

}  // namespace dms
