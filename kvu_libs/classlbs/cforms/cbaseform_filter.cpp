/*
 * Builds the row filter of the grid's table from three parts: a restriction, the user's list of
 * conditions and the find bar. addfilter and delfilter change the list lacFilter and hand over to
 * applyFilter, which turns it into a predicate. setRowFilter stores the parts by table alias in
 * rowFilters_ and gives the table all three joined. grdfilter wraps its change in save_fcegrd and
 * load_fcegrd, which unbind and rebind the columns whose source mentions ActiveForm.
 */
#include <QScopeGuard>

#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "kvu_libs/classlbs/cforms/filter/cgrid_qfilter.h"
#include "kvu_libs/classlbs/cforms/filter/first_row.h"
#include "platform/values/text.h"
#include "platform/widgets/appearance.h"

namespace dms {
namespace {

QStringList sourcesOf(const SortingGrid& grid) {
    QStringList sources;
    for (const SortingColumn* column : grid.columns())
        sources << trim(column->controlSource);
    return sources;
}

}  // namespace

// Acts as a switch: it adds a condition when llSet is given or no filter is in force, and
// otherwise clears the list. Without the button loFiltrCmb it adds every time.
void cbaseform::grdfilter(bool llSet) {
    save_fcegrd();
    // Runs on an exception too; otherwise the columns would stay unbound and the form's updates
    // switched off.
    const auto bindAgain = qScopeGuard([this] { load_fcegrd(); });
    if (llSet || !loFiltrCmb || !loFiltrCmb->llStav)
        grdquickfilter();
    else
        delfilter("ALL");
}

void cbaseform::grdquickfilter() {
    SortingColumn* column = mainGrid().loAktColumn();
    const auto condition = column ? cfilter_par(*column, lacFilter.text()) : std::nullopt;
    if (condition && lacFilter.size() == FilterList::kSlots)
        context().desktop.notice("Filtr již má nejvyšší možný počet podmínek.");
    // Without a condition an empty entry goes in, so applyFilter runs in that case too.
    addfilter(condition.value_or(FilterEntry()));
}

void cbaseform::addfilter(const FilterEntry& loFilter) {
    lacFilter.add(loFilter);
    applyFilter(true);
}

// "ALL" empties the list. Other text removes a matching condition, and when there is none the
// table's filter is not touched.
void cbaseform::delfilter(const QString& text) {
    if (text == "ALL")
        lacFilter.clear();
    else if (!lacFilter.remove(text))
        return;
    applyFilter(false);
}

void cbaseform::restrictRows(RowPredicate restriction) {
    setRowFilter(filteredTable(), &RowFilters::restriction, std::move(restriction));
    // The row that was current may fail the new restriction, so the table moves to a first row
    // under it.
    filteredTable().first();
    followCurrentRow();
}

void cbaseform::narrowRows(Cursor& table, RowPredicate conditions) {
    setRowFilter(table, &RowFilters::findBar, std::move(conditions));
}

// `which` picks the part to replace; the other two stay in force, so clearing the list does not
// undo the find bar.
void cbaseform::setRowFilter(Cursor& table, RowPredicate RowFilters::*which, RowPredicate filter) {
    RowFilters& filters = rowFilters_[table.alias()];
    filters.*which = std::move(filter);
    table.setFilter(allOf({filters.restriction, filters.list, filters.findBar}));
}

Cursor& cbaseform::filteredTable() const {
    return toGrid && toGrid->source() ? *toGrid->source() : currentTable();
}

RowPredicate cbaseform::listPredicate(const FilterList& list, Cursor& table) {
    SortingGrid& grid = mainGrid();
    const ColumnSet& columns = columnsOf(grid);
    RowPredicate filter = list.predicate(context(), table, sourcesOf(grid),
                                         [&](const QString& field) { return columns.withholds(field); });
    // The trial needs a current row, so it is left out when the table is at its end.
    if (filter && !table.atEnd())
        filter(table);  // an expression that is no condition fails here, not while the grid paints
    return filter;
}

// Tries one condition in a list of its own, leaving lacFilter as it is. The predicate is dropped:
// what matters is whether building it throws. Without a grid that has a source there is nothing to
// try it on.
void cbaseform::checkCondition(const FilterEntry& entry) {
    if (!toGrid || !toGrid->source())
        return;
    FilterList alone;
    alone.add(entry);
    listPredicate(alone, *toGrid->source());
}

void cbaseform::applyFilter(bool fromFirstRow) {
    SortingGrid& grid = mainGrid();
    Cursor& table = filteredTable();
    // The text and the count describe the list even when the table then refuses it.
    lcFilter = lacFilter.text();
    grid.lnMaxFiltr = lacFilter.size();
    // A list that cannot be applied leaves the filter before it in force, and the button removes both.
    guarded([&] {
        // listPredicate runs before setRowFilter is entered, so when it throws, the stored
        // predicate is unchanged.
        setRowFilter(table, &RowFilters::list, listPredicate(lacFilter, table));
        if (fromFirstRow)
            goToFirstRowOf(table, grid);
    });
    if (loFiltrCmb) {
        // What is in force, which is not the list when that could not be applied.
        loFiltrCmb->llStav = static_cast<bool>(rowFilters_[table.alias()].list);
        loFiltrCmb->setPicture(loFiltrCmb->llStav ? "FILTER_DS.BMP" : "FILTERS.BMP");
        setBackColor(*loFiltrCmb, loFiltrCmb->llStav ? hn_tm : QColor());
    }
    grid.setFocus();
    followCurrentRow();
}

// Takes the sources out of the columns and remembers them by column number. Each call needs its
// load_fcegrd before the next one, because clearing laScreen_ forgets the sources taken earlier.
// llNoLock leaves the form's painting on.
void cbaseform::save_fcegrd(bool llNoLock) {
    laScreen_.clear();
    for (SortingColumn* column : mainGrid().columns()) {
        if (column->controlSource.contains("ActiveForm", Qt::CaseInsensitive))
            laScreen_.push_back({column->number(), std::exchange(column->controlSource, {})});
    }
    if (!llNoLock && !laScreen_.empty())
        setUpdatesEnabled(false);
}

void cbaseform::load_fcegrd() {
    // The exchange empties laScreen_, so a second call binds nothing again.
    for (const DetachedColumn& detached : std::exchange(laScreen_, {})) {
        SortingColumn& column = mainGrid().column(detached.number);
        column.controlSource = detached.controlSource;
        column.llFormat = true;
    }
    setUpdatesEnabled(true);
    refresh();
}

void cbaseform::grdfind() {
    SortingGrid& grid = mainGrid();
    SortingColumn* column = grid.loAktColumn();
    if (!column || !grid.source())
        return;
    grid.setFocus();
    // The starting row and column are noted in the grid before the search can move either.
    grid.tnFindRow = grid.source()->recordNumber();
    grid.tnFindCol = column->columnOrder();
    searchColumn(*column);
    grid.focusColumn(*grid.loAktColumn());
    followCurrentRow();
}

}  // namespace dms
