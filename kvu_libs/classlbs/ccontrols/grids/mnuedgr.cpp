/*
 * Builds the grids' context menu anew for each opening. The constructor looks up which interfaces
 * the grid's form implements and adds three groups of entries from them and from the column's
 * state. Each entry goes through offer(), which ties it to the form's guarded() and notes that
 * there is something to show. mnuedgr() reads that note before it runs the menu, which lives on
 * the stack.
 */
#include "kvu_libs/classlbs/ccontrols/grids/mnuedgr.h"

#include <QMenu>

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"

namespace dms {
namespace {

class GridMenu : public QMenu {
public:
    GridMenu(SortingGrid& grid, const SortingColumn& column)
        : QMenu(&grid), grid_(grid), column_(column), actions_(grid.formAs<ColumnActions>()) {
        setObjectName("mnuedgr");
        // These operations take no grid: they work on the form's main one.
        const auto* host = grid.formAs<GridHost>();
        if (host && host->toGrid == &grid)
            list_ = grid.formAs<ListActions>();

        addSearching();
        addSeparator();
        addOutput();
        addSeparator();
        addColumnChanges();
    }

    bool offersAnything() const { return offers_; }

private:
    void addSearching() {
        if (!list_)
            return;
        // A masked column gets neither search nor quick filter, and addOutput() leaves out copying
        // for it as well.
        if (!column_.masked) {
            offer("grdfind", "&Hledat ve sloupci…", [this] { list_->grdfind(); });
            if (actions_)
                offer("grdquickfilter", "&Rychlý filtr…", [this] { actions_->grdquickfilter(); });
        }
        // Both captions lead to the same grdfilter(). With two conditions in force even a masked
        // column gets the entry that switches the filter off; with none it gets no filter entry.
        if (!column_.masked || grid_.lnMaxFiltr > 0)
            offer("grdfilter", grid_.lnMaxFiltr > 0 ? "Vypnout &filtr" : "Zapnout &filtr…",
                  [this] { list_->grdfilter(); });
    }

    void addOutput() {
        if (!actions_)
            return;
        if (!column_.masked)
            offer("grdcopytoclipboard", "&Kopírovat hodnotu",
                  [this] { actions_->grdcopytoclipboard(grid_); });
        offer("grdexportdata", "&Exportovat data…", [this] { actions_->grdexportdata(grid_); });
    }

    void addColumnChanges() {
        if (actions_) {
            offer("renamecolumn", "&Přejmenovat sloupec", [this] { actions_->renamecolumn(grid_); });
            if (actions_->canFormatColumns())
                offer("formatcolumn", "For&mát sloupce…", [this] { actions_->formatcolumn(grid_); });
            if (column_.llProperties)
                offer("delcolumn", "&Odebrat sloupec", [this] { actions_->delcolumn(grid_); });
        }
        if (list_)
            offer("grdproperties", "&Výběr sloupců…", [this] { list_->grdproperties(); });
    }

    void offer(const QString& name, const QString& caption, const std::function<void()>& operation) {
        QAction* entry = addAction(caption);
        entry->setObjectName(name);
        // The operation is captured by value, since offer()'s argument is gone by the time the
        // entry is chosen.
        connect(entry, &QAction::triggered, this, [this, operation] { grid_.form().guarded(operation); });
        offers_ = true;
    }

    SortingGrid& grid_;
    // Read only while the constructor adds entries: `delcolumn` may remove the column while the
    // menu still exists, so operations must not touch it.
    const SortingColumn& column_;
    ColumnActions* actions_;
    ListActions* list_ = nullptr;
    bool offers_ = false;
};

}  // namespace

void mnuedgr(SortingGrid& grid) {
    const SortingColumn* column = grid.loAktColumn();
    if (!column)
        return;
    GridMenu menu(grid, *column);
    if (menu.offersAnything())
        menu.exec(grid.form().mapToGlobal(QPoint(grid.lnMCol, grid.lnMRow)));
}

}  // namespace dms
