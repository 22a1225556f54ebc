/*
 * Sets the table's order, then clears the sort state of each column and marks the column whose
 * lcOrder matches the tag.
 */
#include "checks/common/show_order.h"

#include "platform/values/text.h"

namespace dms {

void showInOrder(SortingGrid& grid, const Order& order) {
    grid.source()->setOrder(order);
    SortingColumn* sorted = nullptr;
    for (SortingColumn* column : grid.columns()) {
        column->iorder = SortingColumn::kUnsorted;
        if (!order.tag.isEmpty() && sameName(column->lcOrder, order.tag))
            sorted = column;
    }
    // With no matching column, sorted stays null and the sort mark gets no header.
    if (sorted)
        sorted->iorder = order.descending ? SortingColumn::kDescending : SortingColumn::kAscending;
    if (SortMark* mark = grid.oOrderMark())
        mark->setHeader(sorted);
    grid.refresh();
}

}  // namespace dms
