/*
 * Gathers the texts of a page into rows from top to bottom. Each row is measured from the end of
 * the one before, so that spaces and heights, stacked under the anchor paragraph, bring the texts
 * back to their places.
 */
#include "platform/reports/export/text_rows.h"

namespace dms {

std::vector<TextRow> textRowsOf(const PrintedPage& page) {
    std::vector<const PageText*> texts;
    for (const PageText& text : page.texts)
        texts.push_back(&text);
    std::ranges::stable_sort(texts, {}, [](const PageText* text) { return text->box.bottom(); });

    std::vector<TextRow> rows;
    double previousBottom = kAnchorHeight;
    for (auto next = texts.begin(); next != texts.end();) {
        // A row gathers the texts that end within half a line of its first one.
        const double reach = (*next)->box.bottom() + (*next)->box.height() / 2;
        TextRow row;
        QRectF extent = (*next)->box;
        for (; next != texts.end() && (*next)->box.bottom() <= reach; ++next) {
            row.texts.push_back(*next);
            extent |= (*next)->box;
        }
        std::ranges::stable_sort(row.texts, {}, [](const PageText* text) { return tabPosition(*text); });
        // A row that overlaps the one before starts where that one ended: after 100, texts from 98
        // to 112 get no space and a height of 12.
        const double top = std::max(extent.top(), previousBottom);
        row.spaceAbove = top - previousBottom;
        row.height = std::max(kAnchorHeight, extent.bottom() - top);
        previousBottom = top + row.height;
        rows.push_back(std::move(row));
    }
    return rows;
}

double tabPosition(const PageText& text) {
    if (text.alignment == TextAlignment::Left)
        return text.box.left();
    return text.alignment == TextAlignment::Right ? text.box.right() : text.box.center().x();
}

}  // namespace dms
