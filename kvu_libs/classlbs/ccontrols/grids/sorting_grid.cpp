/*
 * Turns header clicks and typed keys into the order and position of the grid's table. Both ways
 * meet in advanceOrder(), which sets the table's order, the columns' states and the sort mark but
 * refreshes nothing. setorder() refreshes afterwards, while the search by typing seeks first and
 * refreshes through AfterRowColChange(). The sort mark, the host form and its find bar are looked
 * up at each use and may be absent.
 */
#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"

#include <QKeyEvent>

#include "kvu_libs/classlbs/ccontrols/grids/mnuedgr.h"
#include "platform/tables/guards.h"
#include "platform/values/text.h"

namespace dms {
namespace {

/// Every column of a SortingGrid comes from its makeColumn().
SortingColumn& sorting(GridColumn& column) {
    // The cast is unchecked, so an override of makeColumn() must still return a SortingColumn.
    return static_cast<SortingColumn&>(column);
}

}  // namespace

SortingGrid::SortingGrid(QWidget* parent, const QString& name) : bgrid(parent, name) {
    setAllowCellSelection(false);
}

std::unique_ptr<GridColumn> SortingGrid::makeColumn() {
    auto column = std::make_unique<SortingColumn>(*this);
    column->columnID = ++columnsMade_;
    return column;
}

SortingColumn& SortingGrid::addColumn(const QString& caption, const QString& controlSource, int width) {
    return sorting(Grid::addColumn(caption, controlSource, width));
}

void SortingGrid::addBlankColumns(int count, const QString& caption) {
    for (int made = 0; made < count; ++made)
        addColumn(caption, {}, kDefaultWidth);
}

SortingColumn& SortingGrid::column(int number) const {
    return sorting(Grid::column(number));
}

SortingColumn* SortingGrid::columnBoundTo(const QString& controlSource) const {
    return static_cast<SortingColumn*>(Grid::columnBoundTo(controlSource));
}

std::vector<SortingColumn*> SortingGrid::columns() const {
    std::vector<SortingColumn*> all;
    for (int number = 1; number <= columnCount(); ++number)
        all.push_back(&column(number));
    return all;
}

SortingColumn* SortingGrid::loAktColumn() const {
    if (GridColumn* active = activeColumn())
        return &sorting(*active);
    return columnCount() > 0 ? &column(1) : nullptr;
}

SortMark* SortingGrid::oOrderMark() const {
    for (Control* neighbour : controlsIn(container() ? container()->widget() : form())) {
        // The first control of this name decides: if it is no SortMark, the result is null without
        // a further search.
        if (sameName(neighbour->widget().objectName(), u"Cntordermark1"))
            return dynamic_cast<SortMark*>(neighbour);
    }
    return nullptr;
}

void SortingGrid::Init() {
    bgrid::Init();
    llAllowCell = allowCellSelection();
    for (SortingColumn* each : columns()) {
        each->header.caption = ' ' + each->header.caption + ' ';
        each->lnOldColOrd = each->columnOrder();
    }
}

void SortingGrid::setorder(SortingColumn& column) {
    advanceOrder(column);
    const KeepSelection selection(context().session);
    refresh();
    form().refresh();
    focusColumn(column);
}

void SortingGrid::advanceOrder(SortingColumn& column) {
    // The states run 0, 1, 2, 0: from descending, (2 + 1) % 3 gives kUnsorted, for which the table
    // gets an empty Order.
    const auto next = static_cast<SortingColumn::SortState>((column.iorder + 1) % 3);
    Cursor* table = source();
    const bool sorts = table && !column.lcOrder.isEmpty();
    if (sorts) {
        table->setOrder(next == SortingColumn::kUnsorted
                            ? Order{}
                            : Order{column.lcOrder, next == SortingColumn::kDescending});
        // This resets the clicked column too, so its new state has to be set after the loop.
        for (SortingColumn* other : columns())
            other->iorder = SortingColumn::kUnsorted;
    }
    column.iorder = next;
    if (SortMark* mark = oOrderMark(); mark && sorts)
        mark->setHeader(&column);
}

void SortingGrid::sortAscending(SortingColumn& column) {
    // Makes the step in advanceOrder() land on ascending wherever the cycle stood: (0 + 1) % 3 =
    // 1.
    column.iorder = SortingColumn::kUnsorted;
    setorder(column);
}

void SortingGrid::sortAscending(const QString& tag) {
    const auto sorts = [&tag](const SortingColumn* column) { return sameName(column->lcOrder, tag); };
    const std::vector<SortingColumn*> all = columns();
    // When several columns carry the tag, the one made first takes the sort and the mark.
    if (const auto found = std::ranges::find_if(all, sorts); found != all.end())
        return sortAscending(**found);
    Cursor* table = source();
    if (!table)
        return;
    // Comes before the states and the mark are reset: if the table lacks the tag and this throws,
    // they still describe the old order.
    table->setOrder(Order{tag});
    for (SortingColumn* each : all)
        each->iorder = SortingColumn::kUnsorted;
    if (SortMark* mark = oOrderMark())
        mark->setHeader(nullptr);
    refresh();
}

void SortingGrid::grdfindret(QChar key, SortingColumn& column, bool upperCase) {
    const Clock& clock = context().clock;
    // A gap of exactly 2000 ms still continues the text; 2001 ms starts a new one.
    if (clock.elapsed() - lnSeconds > kTypingPause)
        lcFindRet.clear();
    if (lcFindRet.isEmpty())
        lcFindRet = searchPrefix();
    lnSeconds = clock.elapsed();
    setFocus();

    Cursor* table = source();
    if (!table || !isSearchable(key))
        return;
    lcFindRet += upperCase ? key.toUpper() : key;
    // Sorts only if the table is not yet ordered by this column's tag, so a column already sorted
    // descending keeps its direction. Otherwise the reset to kUnsorted makes the step give
    // ascending. Without a tag of its own, the column is sought in the table's present order.
    if (!column.lcOrder.isEmpty() && !sameName(table->order().tag, column.lcOrder) && canSort()) {
        column.iorder = SortingColumn::kUnsorted;
        advanceOrder(column);
    }
    table->seek(lcFindRet, Seek::Nearest);
    AfterRowColChange();  // whose refresh of the form shows the grid sorted and moved, once
    if (onAfterRowColChange)
        onAfterRowColChange();
    lnSeconds = clock.elapsed();  // sorting a large table must not use up the user's pause
}

bool SortingGrid::searchByKey(const QKeyEvent& key, bool upperCase) {
    SortingColumn* current = loAktColumn();
    // Keys that yield no single character, such as the arrows, and combinations with Ctrl or Alt
    // are left alone and do not restart the pause.
    if (!current || key.text().size() != 1 || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const Cursor* table = source();
    const bool sortsByColumn = !current->lcOrder.isEmpty() && canSort();
    if (!table || (!sortsByColumn && table->order().tag.isEmpty()))
        return false;
    grdfindret(key.text().front(), *current, upperCase);
    // grdfindret() has also run for a character that is not searchable, to restart the pause;
    // false then leaves that key to the grid.
    return isSearchable(key.text().front());
}

void SortingGrid::AfterRowColChange() {
    bgrid::AfterRowColChange();
    if (auto* host = formAs<GridHost>())
        host->grdafterrowcolchange();
    form().refresh();
}

void SortingGrid::HeaderMouseDown(GridColumn& column) {
    sorting(column).lnOldColOrd = column.columnOrder();
}

void SortingGrid::HeaderClick(GridColumn& column) {
    setorder(sorting(column));
}

void SortingGrid::CellRightClick(GridColumn& column) {
    // A masked column hands over an empty text, so its value does not get into `lcFilterValue`.
    showMenu(column, column.masked ? Value("") : column.value());
}

void SortingGrid::showMenu(GridColumn& column, const Value& filterValue) {
    // Has to come first: mnuedgr() takes no column but asks loAktColumn(), which follows the
    // focus.
    focusColumn(column);
    lcFilterValue = filterValue;
    mnuedgr(*this);
}

void SortingGrid::ColumnMoved(GridColumn& column) {
    // With two fixed columns out of five, a column dropped at position 1 or 2 goes to 3. If all
    // five are fixed, the minimum keeps the position at 5 instead of 6.
    if (column.columnOrder() <= lncolfix)
        column.setColumnOrder(std::min(lncolfix + 1, columnCount()));
    sorting(column).lnOldColOrd = column.columnOrder();
}

void SortingGrid::ColumnsShifted() {
    if (SortMark* mark = oOrderMark())
        mark->place();
    if (const auto* host = formAs<GridHost>(); host && host->toFind)
        host->toFind->refrfind();
}

}  // namespace dms
