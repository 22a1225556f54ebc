/*
 * Holds the helpers that the warehouse grids share for dressing columns, finding columns and
 * neighbouring controls, and judging typed keys. The grids call applyColumnDesigns while being
 * constructed, and the lookups later, when columns may have been moved or removed.
 */
#include "servisw/forms/warehouse_grids/column_design.h"

#include <QKeyEvent>

namespace dms {

void applyColumnDesigns(Grid& grid, std::span<const ColumnDesign> designs) {
    // The count only grows. Numbers in a list should run from 1 to its length without gaps, or a
    // column could be missing below.
    grid.setColumnCount(std::max(grid.columnCount(), static_cast<int>(designs.size())));
    int position = 0;
    for (const ColumnDesign& design : designs) {
        GridColumn& column = grid.column(design.number);
        column.header.caption = design.captionKey ? grid.context().text(design.captionKey) : QString();
        column.controlSource = design.controlSource;
        column.setWidth(design.width);
        // Place and number are independent: an entry numbered 8 in second position is shown second
        // but is still found as 8.
        column.setColumnOrder(++position);
    }
}

SortingColumn* designedColumn(const SortingGrid& grid, int columnID) {
    const std::vector<SortingColumn*> columns = grid.columns();
    const auto found = std::ranges::find(columns, columnID, &SortingColumn::columnID);
    return found == columns.end() ? nullptr : *found;
}

QWidget* neighbourOf(const Grid& grid, const QString& name) {
    return findMember(grid.container() ? grid.container()->widget() : grid.form(), name);
}

std::optional<QChar> typedLetterOrDigit(const QKeyEvent& key) {
    const QString typed = key.text();
    if (typed.size() != 1 || !typed.front().isLetterOrNumber() ||
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    return typed.front();
}

bool canSeekFrom(const SortingColumn& column) {
    const Cursor* table = column.grid().source();
    return table && !(column.lcOrder.isEmpty() && table->order().tag.isEmpty());
}

}  // namespace dms
