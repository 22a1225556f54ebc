#pragma once

#include "platform/reports/page.h"

namespace dms {

/// Texts that stand side by side on a page. A word processor gets the row as one paragraph, with a tab stop
/// for each text, so that it can still be edited; a spreadsheet gets it as a row of cells.
struct TextRow {
    double spaceAbove = 0;  ///< from the row before, or from the anchor paragraph
    double height = 0;
    std::vector<const PageText*> texts;  ///< from left to right
};

/// Each page of a word processor's document opens with a paragraph this high, which holds its shapes.
constexpr double kAnchorHeight = 1;

std::vector<TextRow> textRowsOf(const PrintedPage& page);

/// Where the text's left end, middle or right end lies, whichever it is aligned by.
double tabPosition(const PageText& text);

}  // namespace dms
