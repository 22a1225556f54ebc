/*
 * Runs the order browser: one page lists the orders, the other the lines of the current order. The
 * base class works through toGrid, toFind and toFindKey, which makeCurrent() points at the page in
 * use. Load() sets up the lists before createMembers() builds the panels on them, and Init() reads
 * the orders and picks the first row. Reading a list clears its ticks, so deleting, printing and
 * sending finish with the ticks before the list is read afresh; acting_ and leftForAnotherWindow_
 * tell Activate() when to hold back.
 */
#include "checks/orders/find_obj.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "checks/common/extra_buttons.h"
#include "checks/common/filter_button.h"
#include "checks/common/show_order.h"
#include "checks/common/temporary_database.h"
#include "checks/orders/cntfilterhl.h"
#include "checks/orders/filtr_obj1.h"
#include "checks/orders/order_changes.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/forms/print/print_call.h"
#include "platform/values/text.h"
#include "platform/widgets/busy_cursor.h"
#include "programs/session/session_setup.h"
#include "programs/tables/scratch_tables.h"

namespace dms {
namespace {

constexpr QSize kFirstSize(940, 560);
constexpr int kLinePage = 2;
constexpr int kStatusStripIndent = 27;

CellLook colouredByState(const Row& line) {
    // A line without a state sets no colours of its own.
    if (line.value("kod_stav").isEmpty())
        return {};
    return {colourInText(line.text("backcolor")), colourInText(line.text("forecolor"))};
}

}  // namespace

find_obj::find_obj(Context& caller, QString lcKobje)
    : sjedform(caller, "find_obj", Session::Private), lcKobje_(std::move(lcKobje)) {
    setWindowTitle(text("KVU10051"));
}

bool find_obj::Load() {
    private_setcollection(context());
    lists_.emplace(context());
    tcTmpDbc = create_tmpdbc(context());
    loReturn = lists_->skobjhl.rowAt(0)->record();
    return true;
}

void find_obj::Unload() {
    // The name is empty when Load() did not get as far as creating the database, and then there is
    // nothing to drop.
    if (!tcTmpDbc.isEmpty())
        dropTemporaryDatabase(session(), temporaryDatabasePath(context(), tcTmpDbc));
}

void find_obj::createMembers() {
    sjedform::createMembers();
    // The base form's own grid gives way to the grids of the two panels.
    Cjgrid->hide();
    Cpageframe2 = new cpageframe(this, "Cpageframe2");
    Cpageframe2->setPageCaption(1, text("10610162"));
    Cpageframe2->setPageCaption(kLinePage, text("10610163"));
    body->addWidget(Cpageframe2, 1);
    makeOrderPage(Cpageframe2->page(1));
    makeLinePage(Cpageframe2->page(kLinePage));
    makeBars();
    resize(kFirstSize);
}

void find_obj::makeOrderPage(Page& page) {
    orders_ =
        new TickListPanel(&page, lists_->orders, orderColumns(context().warehouse().znacka_id), toFindKey1);
    orders_->spaceMovesOn = true;
    // Only an empty container here; loadhelp() fills it with the status buttons.
    cntFiltry_ = new ccontainer(orders_, "cntFiltry");
    orders_->footer->addWidget(cntFiltry_, 1);
    (new QVBoxLayout(&page))->addWidget(orders_);
    page.onActivate = [this] { enterPage(*orders_); };
}

void find_obj::makeLinePage(Page& page) {
    auto* head = new QHBoxLayout;
    const auto addBox = [&](const QString& name, const QString& captionKey, Binding source, int characters) {
        auto* box = new ctextbox(&page, "txt" + name, std::move(source));
        box->setReadOnly(true);
        // Tab skips these boxes, but a click still lets the user select and copy their text.
        box->setFocusPolicy(Qt::ClickFocus);
        box->setToolTip(text("1061714"));
        box->setWidthInCharacters(characters);
        head->addWidget(new clabelbold(&page, "lbl" + name, text(captionKey)));
        head->addWidget(box);
        return box;
    };
    addBox("Kobje", "106396", "vcskobjhl.kobje", 10);
    head->setStretchFactor(addBox("Doda", "106218", "vcskobjhl.c_doda", 24), 1);
    addBox("Kdy", "106219", "vcskobjhl.kdy", 11);
    addBox("Celkem", "106787", {[this] { return lists_->total(); }}, 14)->setPicture("999,999,999.99");

    lines_ = new TickListPanel(&page, lists_->lines, orderLineColumns(), toFindKey2);
    lines_->grid->rowStyle = colouredByState;
    lines_->footer->addStretch();
    auto* rows = new QVBoxLayout(&page);
    rows->addLayout(head);
    rows->addWidget(lines_, 1);
    page.onActivate = [this] { enterPage(*lines_); };
}

void find_obj::makeBars() {
    setbuttons(*Ccmgtools, "3");
    Ccmgedits->ccmdNew->setEnabled(false);
    Ccmgedits->ccmdEdit->setEnabled(false);
    auto* send = new ExtraButtons(this, "ccmgSend");
    send->addButton("ccmdSend", "prevod.bmp", "KVU10056", "10610164", [this] { grdsend(); });
    send->addButton("ccmdCalc", "calc16_p2.bmp", "KVU10057", "10610165", [this] { rebuildHeaders(); });
    addBar(send);
    Ccmdstorno->onClick = [this] { hide(); };

    // showFiltering() writes through loFiltrCmb, so it has to point at a button before grdfilter()
    // first runs.
    loFiltrCmb = Ccmgtools->ccmdFilter;
    toSave = Ccmgedits->ccmdSave;
    toRevert = Ccmgedits->ccmdRevert;
}

bool find_obj::Init() {
    opr_grd(*this);
    QWidget* firstBox = nullptr;
    // The order counts: orders_ comes last, so it ends up as the current page, and firstBox as the
    // box from its find bar.
    for (TickListPanel* page : {lines_, orders_}) {
        page->restoreColumns();
        makeCurrent(*page);
        firstBox = page->findBar->find_seek(true);
    }
    lines_->grid->setLockedColumns(1);
    showInOrder(*orders_->grid, {"kobje", true});
    readOrders();
    loadhelp();
    firstBox->setFocus();

    Cursor& orders = lists_->orders.rows;
    // Only a number that is given and found opens the line page; a blank or unknown one leaves the
    // browser on the first order. The search is by prefix, so 12 can also match an order 123.
    if (!trim(lcKobje_).isEmpty() && orders.seek(upper(trimRight(lcKobje_)), Seek::Prefix)) {
        Cpageframe2->setActivePage(kLinePage);
        // Does nothing if the page change has already made this page current.
        enterPage(*lines_);
    } else {
        orders.first();
    }
    grdafterrowcolchange();
    return true;
}

void find_obj::loadhelp() {
    auto* strip = new QHBoxLayout(cntFiltry_);
    strip->setContentsMargins(kStatusStripIndent, 0, 0, 0);
    strip->setSpacing(0);
    const QColor plain = orders_->grid->palette().base().color();
    int number = 0;
    for (const OrderState& state : lists_->states())
        strip->addWidget(new cntFilterhl(cntFiltry_, QString("cntFilterhl%1").arg(++number), state, plain));
    if (number > 0) {
        // With two states the strip gets cntFilterhl1 and cntFilterhl2, then this button without a
        // number; with no states it stays empty.
        auto* all =
            new cntFilterhl(cntFiltry_, "cntFilterhl", {OrderLists::kAllStates, text("KVU10077")}, plain);
        all->setChecked(true);
        strip->addWidget(all);
    }
    strip->addStretch();
}

void find_obj::makeCurrent(TickListPanel& page) {
    current_ = &page;
    toGrid = page.grid;
    toFind = page.findBar;
    toFindKey = page.findKeys;
    // Makes the list's table the selected work area as well as the one that the navigation bar
    // moves through.
    Cmgnavigation->cAlias = session().select(page.list.rows.alias()).alias();
    Cmgnavigation->ofocus = toGrid;
}

void find_obj::enterPage(TickListPanel& page) {
    // A second call for the same page must not read the lines again, which would clear their
    // ticks.
    if (current_ == &page)
        return;
    // Has to happen before makeCurrent(), while toGrid still points at the list that the
    // conditions belong to.
    if (lacFilter.size() > 0)  // its conditions are about the other list
        delfilter("ALL");
    makeCurrent(page);
    // Only the lines depend on the row chosen on the other page. Going back to the orders reads
    // nothing, so their ticks stand.
    if (current_ == lines_)
        readLines();
    followCurrentRow();
}

void find_obj::readOrders() {
    lists_->readOrders();
    orders_->ticksCleared();
}

void find_obj::readLines() {
    lists_->readLines();
    lines_->ticksCleared();
}

bool find_obj::event(QEvent* event) {
    // A message box that the form raises in the middle of an action (the delete question, an error) is part
    // of that action: answering it must not cost the user the ticks the action works on. Any other window,
    // the form's own pickers and the print dialog included, means the user left the list.
    if (event->type() == QEvent::WindowDeactivate)
        leftForAnotherWindow_ = !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return sjedform::event(event);
}

void find_obj::Activate() {
    // While an action runs, the test stops at acting_ and the flag is not cleared, so the call at
    // the end of actOnTicks() still finds it set. Otherwise exchange() clears it, and one
    // departure causes one reread.
    if (acting_ || !std::exchange(leftForAnotherWindow_, false))
        return;
    readOrders();
    lists_->orders.rows.first();
    // The lines page shows the lines of the order in its header boxes, so it follows that order.
    if (current_ == lines_)
        readLines();
    followCurrentRow();
}

void find_obj::grdafterrowcolchange() {
    // current_ is null until Init() has called makeCurrent(), hence the first test.
    Ccmgedits->ccmdDelete->setEnabled(current_ && !current_->list.rows.atEnd());
}

void find_obj::grdproperties(bool) {
    current_->restoreColumns();
    current_->findBar->find_seek(true);
    current_->findBar->create_filter();  // the new boxes are empty, so what the old ones held must go
}

void find_obj::grdfilter(bool llSet) {
    sjedform::grdfilter(llSet);
    // As long as a condition is left, nothing is added; the warehouse condition only fills an
    // empty set.
    if (lacFilter.size() > 0)
        return;
    addfilter(
        FilterEntry::of("sklad_id", Comparison::Equal, QString::number(context().warehouse().sklad_id)));
    // That condition hides nothing, so the form does not count as filtering.
    showFiltering(*this, false);
    toGrid->lnMaxFiltr = 0;
}

void find_obj::grdFilterStav(Button& loButton) {
    // The cast throws std::bad_cast for any other kind of button. The state has to be set before
    // readOrders(), which picks the orders by it.
    lists_->lcKod_stav = dynamic_cast<cntFilterhl&>(loButton).lcKod_stav;
    readOrders();
    followCurrentRow();
}

bool find_obj::recdelete() {
    const TickList& list = current_->list;
    const bool ofOrders = current_ == orders_;
    // Settled before any tick is set, because the temporary tick below would change the answer.
    const bool onlyCurrent = list.ticked().empty();
    if (onlyCurrent && list.rows.atEnd())
        return false;
    // Takes back the temporary tick if the user says No or something throws. The user's own ticks
    // are left alone: with 3 ticked orders, No leaves all 3.
    auto untick = qScopeGuard([&] {
        if (onlyCurrent)
            list.setTick(false);
        refresh();
    });
    // The deletion works on ticks, so a lone current row is ticked for the time being, and the
    // refresh shows that before the question appears.
    if (onlyCurrent)
        list.setTick(true);
    refresh();

    const QString question =
        ofOrders ? text(onlyCurrent ? "KVU10079" : "KVU10078") : text(onlyCurrent ? "KVU10081" : "KVU10080");
    if (!confirms(question, text("KVU57")))
        return false;
    const BusyCursor busy;
    if (ofOrders) {
        deleteTickedOrders(*lists_);
        readOrders();
    } else {
        deleteTickedLines(*lists_);
        readLines();
    }
    // The list has been read again and its current row may be a different one, so there is no
    // temporary tick left to take back.
    untick.dismiss();
    followCurrentRow();
    return true;
}

std::optional<OrderCondition> find_obj::pickCondition(const QString& table, const QString& title) {
    const auto picker = createForm<filtr_obj1>(context(), lists_->orders, table, title);
    if (picker)
        picker->showModal();
    // A picker that could not be created counts as cancelled.
    if (!picker || picker->lnReturn != filtr_obj1::kConfirmed)
        return std::nullopt;
    return picker->lcReturn;
}

void find_obj::actOnTicks(const std::function<void()>& action) {
    // The picker and the dialogs after it are windows of their own, but the ticks they act on must stand
    // until the action is done; the list is read afresh once it is.
    {
        // The block ends before Activate() is called; with acting_ still true that call would
        // return at once. The old value also comes back if the action throws.
        const QScopedValueRollback acting(acting_, true);
        action();
    }
    // If another window is still in front, the reread waits until the form is activated again.
    if (isActiveWindow())
        Activate();
}

void find_obj::grdprint() {
    actOnTicks([this] {
        // Printing offers the fields of skobjed for the condition, while grdsend() offers those of
        // skobjhl.
        if (const auto condition = pickCondition("skobjed", text("KVU10076")))
            prnobj(*condition);
    });
}

void find_obj::prnobj(const OrderCondition& lcFor) {
    // Gives the form its work area back when the dialog is done, since the print cursor is
    // selected meanwhile.
    const KeepSelection selection(session());
    // By name: the grid selects its own list whenever it gets the focus back.
    const QString alias = session().select(makeOrderPrintCursor(context(), *lists_, lcFor).alias()).alias();
    runPrintDialog(context(), {.lcCaption = text("KVU10076"),
                               .lcReport = orderReport(context()),
                               .loForm = this,
                               .lcAlias = alias});
}

void find_obj::grdsend() {
    actOnTicks([this] {
        if (const auto condition = pickCondition("skobjhl", text("10610278"))) {
            const KeepSelection selection(session());
            sendOrders(context(), *lists_, *condition);
        }
    });
}

void find_obj::rebuildHeaders() {
    Cursor& orders = lists_->orders.rows;
    // Remembered because rebuilding and reading again lose the place. If the number no longer
    // leads to a row, the first order becomes current.
    const RecordNumber row = orders.recordNumber();
    const BusyCursor busy;
    rebuildOrderHeaders(*lists_, context().warehouse());
    readOrders();
    if (!orders.goTo(row))
        orders.first();
    // The current order may have changed, so the lines on show are read again to match it.
    if (current_ == lines_)
        readLines();
    followCurrentRow();
}

}  // namespace dms
