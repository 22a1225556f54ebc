/*
 * Drives the repair of one stock item over a set of grids, each on its own page. Load() makes a
 * temporary database, createMembers() of the derived forms adds the lists, and Init() designs the
 * columns, finds the item and enters page 1. From then on `current_`, `toGrid`, `lnPoloz_id` and
 * the filters follow the page that enterPage() opens. prep_hlav() compares item, card and batches
 * after edits, row moves and repairs, and its result decides whether the repair button is enabled.
 * Closing goes through leave(), which hides the form and keeps the results for the caller.
 */
#include "checks/repair/repair_form.h"

#include <QBoxLayout>
#include <QScopeGuard>

#include "checks/common/extra_buttons.h"
#include "checks/common/filter_button.h"
#include "checks/common/show_order.h"
#include "checks/common/temporary_database.h"
#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "kvu_libs/classlbs/ccontrols/grids/cgrid.h"
#include "platform/os/paths.h"
#include "platform/widgets/busy_cursor.h"
#include "programs/session/session_setup.h"

namespace dms {
namespace {

constexpr QSize kLeastSize(810, 504);
constexpr QSize kFirstSize(1200, 640);
constexpr auto kDatabase = "dSkarty_k";

// Buttons of the edit bar.
constexpr auto kEditOnly = "2";
constexpr auto kEditAndDelete = "2,3";
constexpr auto kAllButNew = "2,3,4,5";

}  // namespace

StockRepairForm::StockRepairForm(Context& caller, const QString& name, qint64 poloz_id,
                                 RepairLayout::Style layoutStyle)
    : scprgfform(caller, name, Session::Private), lnPoloz_id(poloz_id), layoutStyle_(layoutStyle) {
    const QString database = caller.dataPath("sklady\\sklady.dbc");
    dataEnvironment.tables = {
        {database, "sklad", {.order = "poloz_id"}}, {database, "skarty"}, {database, "skzasob"}};
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
}

QString StockRepairForm::databasePath() const {
    return joinPath(context().configuration().cfl_temproot, tcTmpDbc + ".dbc");
}

bool StockRepairForm::Load() {
    private_setcollection(context());
    // databasePath() is built from `tcTmpDbc`, so the name must be set before the first call.
    tcTmpDbc = kDatabase;
    dropTemporaryDatabase(session(), databasePath());  // a crash may have left one
    session().createDatabase(databasePath());
    return true;
}

void StockRepairForm::Unload() {
    dropTemporaryDatabase(session(), databasePath());
}

void StockRepairForm::createMembers() {
    scprgfform::createMembers();
    Ccmdok->hide();
    Ccmdstorno->onClick = [this] { leave(0, resultOfClosing()); };
    auto* other = new ExtraButtons(this, "cmgOther");
    cmdOprava_ = other->addButton("cmdOprava", "repair.bmp", {}, "KVU355", [this] { opr_pol(); });
    addBar(other);
    progress_ = new ccntprubeh(this);
    progress_->lblPrubeh->setText("Přepočet skladové karty");
    progress_->hide();
    // One pixel less, so that Resize() learns of an attempt to go below the least size.
    setMinimumSize(kLeastSize - QSize(1, 1));
    resize(kFirstSize);
}

SortingGrid& StockRepairForm::addList(const QString& alias, EditableView* view) {
    Page& page = Cpageframe1->page(static_cast<int>(lists_.size()) + 1);
    auto* grid = new cgrid(&page, QString("Cgrid%1").arg(lists_.size() + 1));
    grid->setRecordSource(alias);
    new cntordermark(&page);
    auto* rows = new QVBoxLayout(&page);
    rows->setSpacing(1);
    rows->addWidget(grid);
    if (lists_.empty()) {
        seekBoxes_ = new StockSeekBoxes(*grid);
        seekBoxes_->onMoved = [this] { followCurrentRow(); };
        rows->addWidget(seekBoxes_);
    }
    // `current_` points into this vector, so no list may be added once a page has been entered:
    // growth could move the elements.
    lists_.push_back({grid, view});
    return *grid;
}

void StockRepairForm::designColumns(SortingGrid& grid) {
    grdloadall(tcTmpDbc, grid.recordSource());
    for (SortingColumn* column : grid.columns()) {
        if (const Field* field = column->field()) {
            column->setWidth(column->fittingWidth());
            if (grid.source()->hasTag(field->name))
                column->lcOrder = field->name;
        }
    }
}

bool StockRepairForm::Init() {
    scprgfform::Init();
    loFiltrCmb = Ccmgtools->ccmdFilter;
    toSave = Ccmgedits->ccmdSave;
    toRevert = Ccmgedits->ccmdRevert;
    for (List& list : lists_) {
        toGrid = list.grid;
        designColumns(*list.grid);
        // Spare columns are known by their empty control source, so this has to follow
        // designColumns().
        RepairLayout::markSpareColumns(*list.grid);
        list.fieldColumns = lnFieldColumn;
    }
    // An edit of the item can settle a disagreement or make one, and the header and the repair button show
    // it at once, not only when the user goes to another row.
    for (SortingColumn* column : lists_.front().grid->columns()) {
        // The old handler is moved into the lambda before the assignment replaces it, and runs
        // first, so a view can save before the check reads the table.
        column->onChange = [this, own = std::move(column->onChange)] {
            if (own)
                own();
            prep_hlav();
        };
    }
    for (int page = 1; page <= Cpageframe1->count(); ++page)
        Cpageframe1->page(page).onActivate = [this, page] { enterPage(page); };

    openAtItem();
    // enterPage() overwrites `lnPoloz_id` with the id of the current row. Keeping the asked id
    // lets the first check look at the movements of, say, item 57 even if `sklad` has no row for
    // it.
    const qint64 asked = lnPoloz_id;
    enterPage(1);
    grdload(toGrid, objectName());
    refrfind();
    for (List& list : lists_)  // the layout has brought the sort states of another day
        showInOrder(*list.grid, list.grid->source()->order());
    prep_hlav(asked);
    return true;
}

void StockRepairForm::openAtItem() {
    Cursor& items = session().cursor("sklad");
    if (lnPoloz_id != 0)
        items.find({{"poloz_id", lnPoloz_id}});
    else if (items.first())
        lnPoloz_id = items.integer("poloz_id");
    if (EditableView* view = lists_.front().view)
        view->goToTableRow(items.recordNumber());
    else
        items.setOrder({"sjkpov"});
}

// When the list shows a view, the cursor of `sklad` is moved to the view's row here; reading the
// cursor without this call could give another item.
Cursor& StockRepairForm::item() {
    Cursor& items = session().cursor("sklad");
    const EditableView* view = lists_.front().view;
    items.goTo(view ? view->tableRow() : items.recordNumber());
    return items;
}

void StockRepairForm::enterPage(int page) {
    if (page == page_)
        return;
    // If unsaved edits hold the user back, the page frame returns to `page_`, which is still the
    // old page, so an activation caused by this ends at the first test.
    if (!recordsave())
        return Cpageframe1->setActivePage(page_);
    page_ = page;
    // Has to precede requery(), as the row sources of the card and batch views read `lnPoloz_id`.
    lnPoloz_id = item().integer("poloz_id");
    // With three lists, page 3 uses lists_[2]; with one list, page 2 falls back to the items in
    // lists_[0].
    const bool ownList = page > 1 && page <= std::ssize(lists_);
    makeCurrent(lists_[ownList ? page - 1 : 0]);
    if (ownList)
        current_->view->requery();
    // A page without a list of its own has nothing to edit.
    showEditing(false, page > std::ssize(lists_) ? "" : ownList ? kEditAndDelete : kEditOnly);
}

void StockRepairForm::makeCurrent(List& list) {
    // The old filters are stored before the new ones are loaded, so entering the same list twice
    // in a row loses none.
    if (current_) {
        current_->filters = lacFilter;
        current_->grid->setAllowCellSelection(false);
    }
    current_ = &list;
    toGrid = list.grid;
    toFind = current_ == &lists_.front() ? seekBoxes_ : nullptr;
    lnFieldColumn = list.fieldColumns;
    Cmgnavigation->cAlias = session().select(toGrid->recordSource()).alias();
    Cmgnavigation->ofocus = toGrid;

    // Each cursor has kept its own filter.
    lacFilter = list.filters;
    lcFilter = lacFilter.text();
    showFiltering(*this, !lcFilter.isEmpty());
}

void StockRepairForm::grdafterrowcolchange() {
    if (current_ == &lists_.front())
        prep_hlav();
}

void StockRepairForm::prep_hlav(std::optional<qint64> poloz_id) {
    const StockRules own = rules();
    const Cursor& current = item();
    const qint64 id = poloz_id.value_or(current.integer("poloz_id"));
    // The movements that carry the id 0 are orphans, and not the card of "no item".
    const StockBalance balance =
        id == 0 ? StockBalance{.keepsBatches = own.keepsBatches}
                : stockBalanceOf(id, current, session().cursor("skarty"), &session().cursor("skzasob"), own);
    llOk = balance.agrees();
    cmdOprava_->setEnabled(!llOk && balance.itemExists);
    showBalance(balance);
}

void StockRepairForm::opr_pol() {
    if (!recordsave())
        return;
    const StockRules own = rules();
    const auto hideProgress = qScopeGuard([this] { progress_->hide(); });
    const BusyCursor busy;
    rebuildStockItem(context(), {item(), session().cursor("skarty"), session().cursor("skzasob"), errorList},
                     own, [this](double percent) { showProgress(percent); });
    if (current_->view)
        current_->view->reload();
    prep_hlav();
    toGrid->setFocus();
    refresh();
}

void StockRepairForm::showProgress(double percent) {
    // The first report sets up and shows the panel, and later ones only change the percentage; a
    // rebuild without reports never shows it.
    if (progress_->isHidden()) {
        progress_->v_message1(session().cursor("sklad").text("sjkpov"));
        progress_->adjustSize();
        progress_->move(rect().center() - progress_->rect().center());
        progress_->show();
        progress_->raise();
    }
    progress_->v_proc(percent);
}

void StockRepairForm::showEditing(bool editing, const QString& buttons) {
    toGrid->setAllowCellSelection(editing);
    setbuttons(*Ccmgedits, buttons);
    enableSaveAndRevert(editing);
}

void StockRepairForm::recedit() {
    showEditing(true, kAllButNew);
    toGrid->setFocus();
}

void StockRepairForm::endEditing() {
    // Serves both Save and Revert: after save() the reload shows what was stored, without it the
    // reload drops the pending edits.
    if (current_->view)
        current_->view->reload();
    toGrid->setFocus();
    showEditing(false, kEditAndDelete);
    prep_hlav();
    refresh();
}

bool StockRepairForm::changerecord(const QString&) {
    // `current_` is null until Init() enters the first page, and a list without a view has no
    // pending edits.
    return current_ && current_->view && current_->view->hasChanges();
}

bool StockRepairForm::recsave(bool, QWidget*) {
    // A failed save returns before endEditing(), so the view is not reloaded and editing goes on.
    if (current_->view && !guarded([this] { current_->view->save(); }))
        return false;
    endEditing();
    return true;
}

void StockRepairForm::recrevert(bool) {
    endEditing();
}

bool StockRepairForm::recdelete() {
    if (toGrid->source()->atEnd() || !recordsave() || !confirms(text("KVU58"), text("KVU57")))
        return false;
    if (current_ != &lists_.front())
        current_->view->removeCurrent();
    prep_hlav();
    refresh();
    return true;
}

void StockRepairForm::leave(int returnCode, bool result) {
    // If either call refuses, the form stays open and the results keep their old values.
    if (!finishEntry() || !recordsave())
        return;
    lnReturn = returnCode;
    llRetval = result;
    hide();
}

bool StockRepairForm::QueryUnload() {
    // The window's own close acts as the close button, and false keeps the form alive so that the
    // caller can still read the results.
    Ccmdstorno->Click();
    return false;
}

void StockRepairForm::Resize() {
    // One side below the limit resets both: 809 by 900 becomes 810 by 504.
    if (width() < kLeastSize.width() || height() < kLeastSize.height())
        resize(kLeastSize);
}

RepairLayout StockRepairForm::storedLayout() {
    // RepairLayout numbers the grids in this order, so togrid2 in a stored layout is the second
    // list added.
    std::vector<SortingGrid*> grids;
    std::ranges::transform(lists_, std::back_inserter(grids), &List::grid);
    return {*this, std::move(grids), layoutStyle_};
}

LayoutFile::Outcome StockRepairForm::grdload(SortingGrid* loGrid, const QString& lcZdroj) {
    const SortingGrid& grid = loGrid ? *loGrid : mainGrid();
    lnDefColWidth = grid.column(1).width();
    lanColumnWidth.assign(grid.columnCount(), lnDefColWidth);
    return storedLayout().load(lcZdroj);
}

}  // namespace dms
