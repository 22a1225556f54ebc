/*
 * Gives a range of cells one of two looks, headings or borders, by changing the style of its cells
 * in place.
 */
#include "programs/general/sheet_styles.h"

namespace dms {

void ExNadpis(const SheetSelection& ox) {
    // Sets no border, and ExRamecky() changes nothing else in the style.
    ox.sheet.restyle(ox.range, [](CellStyle& style) {
        style.numberFormat = "@";
        style.fontName = "Arial";
        style.fontSize = 8;
        style.bold = true;
        style.underline = false;
        style.horizontal = CellStyle::Horizontal::Centre;
        style.vertical = CellStyle::Vertical::Top;
        style.wrap = true;
        style.fill = kLightGreenFill;
    });
}

void ExRamecky(const SheetSelection& ox) {
    ox.sheet.autoFit(ox.range);
    ox.sheet.restyle(ox.range, [](CellStyle& style) { style.border = true; });
}

}  // namespace dms
