/*
 * Builds the grid's columns from a kind's field list and marks rows as deleted in the cursor
 * behind them. The mark column is computed from the row's deleted state, so a click or the Delete
 * key changes the cursor and the refresh after it shows the mark.
 */
#include "servisw/forms/import/window/rows_grid.h"

#include <QKeyEvent>

namespace dms {
namespace {

constexpr int kDeleteMarkColumn = 1;
constexpr int kDeleteMarkWidth = 28;

}  // namespace

void ImportedRowsGrid::bind(const ImportKind& kind) {
    // The source is detached first and attached last, so the grid is not bound while its columns
    // are rebuilt.
    setRecordSource({});
    setColumnCount(0);
    addDeleteMark();
    const Structure structure = kind.structure();
    for (const ImportField& field : kind.fields) {
        const bool numeric = structure[field.name].valueType() == Value::Type::Number;
        // The blank goes on the side the caption is aligned to, which keeps the text off the edge.
        GridColumn::Header& header =
            addColumn(numeric ? field.caption + ' ' : ' ' + field.caption, field.name).header;
        header.alignment = Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft);
        header.backColor = kLightColour;
    }
    setRecordSource(kind.cursorName());
}

void ImportedRowsGrid::addDeleteMark() {
    SortingColumn& mark = addColumn("×", {}, kDeleteMarkWidth);
    mark.kind = GridColumn::Kind::Check;
    mark.compute = [](const Row& row) { return Value(row.isDeleted()); };
    mark.header.toolTip = "Klepnutím v tomto sloupci nebo klávesou Delete vyřadíte řádek z převodu.";
    mark.header.backColor = kLightColour;
    mark.movable = mark.resizable = false;
    lncolfix = kDeleteMarkColumn;
    setLockedColumns(kDeleteMarkColumn);
}

void ImportedRowsGrid::showFromTop() {
    source()->first();
    refresh();
    // Starts behind the mark column, which keeps its fixed width.
    for (int number = kDeleteMarkColumn + 1; number <= columnCount(); ++number)
        column(number).setWidth(column(number).fittingWidth());
}

bool ImportedRowsGrid::KeyPress(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Delete)
        return cgrid::KeyPress(key);
    strikeOutCurrentRow();
    return true;
}

void ImportedRowsGrid::CellClick(GridColumn& column) {
    if (column.number() == kDeleteMarkColumn)
        strikeOutCurrentRow();
}

void ImportedRowsGrid::strikeOutCurrentRow() {
    Cursor& rows = *source();
    if (rows.atEnd())
        return;
    rows.remove();
    // Striking out the last row leaves nothing to move on to, so the cursor steps back to a row.
    if (!rows.next())
        rows.last();
    refresh();
}

}  // namespace dms
