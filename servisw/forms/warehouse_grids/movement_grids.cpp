/*
 * Sets up the grids for receipts, issues and the choice of credit note rows. The constructors
 * dress the columns from fixed tables. The credit note grid adds a choice per row, kept in the
 * field zvol, which can be changed by the check box through CellChange or by the space bar through
 * flipChoice. Both ways ask mayChoose and end in refresh(), which opens or locks the quantity
 * column for the current row.
 */
#include "servisw/forms/warehouse_grids/movement_grids.h"

#include <QKeyEvent>

#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "servisw/forms/warehouse_grids/column_design.h"

namespace dms {
namespace {

// The order of the entries is the order on screen, while the number identifies the column in code.
// Column 8 is thus shown second, and moving an entry does not disturb kButtonColumns.
constexpr ColumnDesign kReceipt[] = {
    {1, "1061711", 125}, {8, nullptr, 60},     {2, "106129", 210}, {3, "1061995", 85}, {9, nullptr, 60},
    {4, "106979", 45},   {10, "1061713", 115}, {5, "1061595", 90}, {6, "1061687", 95}, {7, "1061718", 70},
};

constexpr ColumnDesign kIssue[] = {
    {1, "1061711", 125}, {2, "106129", 210}, {3, "106979", 45},   {4, "1061595", 90},  {10, "1061713", 115},
    {5, "1061687", 95},  {6, "106136", 105}, {7, "1061603", 100}, {8, "1062021", 100}, {9, nullptr, 40},
};

constexpr ColumnDesign kCreditNote[] = {
    {1, nullptr, 30},   {2, "1061711", 125}, {3, "106129", 210},  {4, "106979", 45},
    {5, "1061595", 90}, {6, "1061601", 75},  {7, "106820", 75},   {8, "1061687", 90},
    {9, "1061603", 95}, {10, "1061807", 75}, {11, "1061808", 75},
};

}  // namespace

cgridprijem::cgridprijem(QWidget* parent, const QString& name) : cjgrid(parent, name) {
    applyColumnDesigns(*this, kReceipt);
    for (const int number : kButtonColumns) {
        column(number).kind = GridColumn::Kind::Button;
        column(number).cellCaption = context().text("106152");
    }
}

cgridvydej::cgridvydej(QWidget* parent, const QString& name) : cjgrid(parent, name) {
    applyColumnDesigns(*this, kIssue);
}

cgriddobrop::cgriddobrop(QWidget* parent, const QString& name) : cgridvydej(parent, name) {
    setAllowCellSelection(true);
    // The base constructor has already applied the ten issue columns. This list dresses those
    // numbers anew and adds the eleventh.
    applyColumnDesigns(*this, kCreditNote);
    column(kChoiceColumn).kind = GridColumn::Kind::Check;
    // Covers columns 2 to 11. The last of them, the quantity, is unlocked again by refresh() when
    // its row is chosen.
    for (int number = kChoiceColumn + 1; number <= kQuantityColumn; ++number)
        column(number).readOnly = true;
}

void cgriddobrop::Init() {
    cgridvydej::Init();
    const auto* holder = formAs<cbaseform>();
    for (SortingColumn* each : columns()) {
        each->resizable = false;
        if (each->columnID <= kQuantityColumn)
            each->header.backColor = holder ? holder->hn_tm : kDarkColour;
    }
}

/// Every move of the user's ends in a refresh too.
void cgriddobrop::refresh() {
    const Cursor* rows = source();
    // The column is shared by all rows, so its lock must follow the current one: zvol 0 counts as
    // empty and locks it, 1 opens it. The lookup gives null if a form has removed the column.
    if (SortingColumn* quantity = designedColumn(*this, kQuantityColumn); quantity && rows)
        quantity->readOnly = rows->value("zvol").isEmpty();
    cgridvydej::refresh();
}

bool cgriddobrop::KeyPress(const QKeyEvent& key) {
    SortingColumn* current = loAktColumn();
    // The space bar works from any of the designed columns, not just from the check box.
    if (key.key() != Qt::Key_Space || !current || current->columnID > kQuantityColumn)
        return cgridvydej::KeyPress(key);
    flipChoice(*current);
    return true;  // or the check box would flip it back
}

void cgriddobrop::CellChange(GridColumn& column, const Value& valueOnEntry) {
    if (&column != designedColumn(*this, kChoiceColumn))
        return cgridvydej::CellChange(column, valueOnEntry);
    Cursor& row = *source();
    // By now the check box has written its tick into the row, so a row without a stock item has it
    // taken back.
    if (row.value("sexist").isEmpty())
        row.set(column.field()->name, 0);  // before the message, behind which the grid is painted
    if (mayChoose(row))
        choiceTicked(column, valueOnEntry);
    refresh();
}

bool cgriddobrop::mayChoose(const Row& row) const {
    if (!row.value("sexist").isEmpty())
        return true;
    context().desktop.bell();
    context().desktop.show({.text = context().text("106458") + u'\n' + context().text("106459"),
                            .title = context().text("1067"),
                            .icon = Icon::Information});
    return false;
}

void cgriddobrop::flipChoice(SortingColumn& column) {
    Cursor* row = source();
    // The row is tested last because mayChoose shows a message, which would be out of place for an
    // empty or read-only grid.
    if (!row || row->atEnd() || readOnly || !mayChoose(*row))
        return;
    // The old value is read before the change, since the change handler expects the value on
    // entry. An empty or 0 choice becomes 1, and 1 becomes 0.
    const Value before = row->value("zvol");
    row->set("zvol", before.isEmpty() ? 1 : 0);
    row->flush();
    // From another column the flip changes the row without enabling cmdsave or running the base's
    // change handler.
    if (column.columnID == kChoiceColumn)
        choiceTicked(column, before);
    refresh();
}

void cgriddobrop::choiceTicked(GridColumn& column, const Value& before) {
    if (QWidget* save = neighbourOf(*this, "cmdsave"))
        setEnabledState(*save, true);
    // Goes to the base explicitly. This class's own CellChange calls choiceTicked, so calling it
    // here would never end.
    cgridvydej::CellChange(column, before);
}

}  // namespace dms
