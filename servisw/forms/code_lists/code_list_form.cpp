/*
 * Runs a code list from opening to close: it binds the grid and builds the edit panel from one
 * column design, then moves between browsing and editing. recnew and recedit open the panel on the
 * current row; recsave and recrevert close it. Whether the panel is hidden is the only record of
 * the editing state, so openPanel and closePanel must stay a pair. OK and Storno both end in
 * finish, which settles pending changes before the form is released.
 */
#include "servisw/forms/code_lists/code_list_form.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "platform/tables/guards.h"
#include "platform/widgets/busy_cursor.h"
#include "programs/session/rerooting.h"

namespace dms {
namespace {

// Added to the fitted width of a column that has an order: one that fits in 80 becomes 104 wide.
constexpr int kSortMarkRoom = 24;
constexpr QSize kOpeningSize(640, 480);

}  // namespace

// The base is built before design_ takes over the design, so design.formName is still intact
// there. The body must read design_, because `design` has been moved from by then.
CodeListForm::CodeListForm(Context& caller, CodeListDesign design, bool picks)
    : sjedform(caller, design.formName, Session::Private),
      ReturnForm(picks ? kPick : kMaintenance),
      design_(std::move(design)) {
    dataEnvironment.tables = {
        {design_.database, design_.table, {.order = design_.order}, Buffering::PessimisticTable}};
    lncolumncount = static_cast<int>(design_.columns.size());
}

void CodeListForm::BeforeOpenTables() {
    fbeot(context(), dataEnvironment);
}

// The base call comes first, as the code below uses its grid and buttons. The table must be open
// by now, since bindColumns and makePanel look up field types in its structure.
void CodeListForm::createMembers() {
    sjedform::createMembers();
    bindColumns();
    new cntordermark(this);
    makePanel();

    Ccmdok->onClick = [this] { finish(PickedRow::kConfirmed); };
    Ccmdstorno->onClick = [this] {
        guarded([this] { beforeStorno(); });
        finish(PickedRow::kCancelled);
    };
    if (ReturnForm == kPick) {
        Ccmdok->show();
        Ccmdstorno->setText(text("106126"));
    }
}

// showList runs after the members exist, and the columns are fitted only once it has restricted
// the list and shown or hidden columns.
bool CodeListForm::Init() {
    sjedform::Init();
    setbuttons(*Ccmgtools, {});
    showEditBar();
    showList();
    followCurrentRow();
    fitColumns();
    focusList();
    return true;
}

bool CodeListForm::isLogical(const QString& field) const {
    return list().structure()[field].type == FieldType::Logical;
}

// Grid columns count from 1, in the order of the design. Only the first gets the design's order,
// so that order must sort by the first column.
void CodeListForm::bindColumns() {
    Cjgrid->setRecordSource(design_.table);
    int number = 0;
    for (const CodeListColumn& designed : design_.columns) {
        SortingColumn& column = Cjgrid->column(++number);
        column.controlSource = sourceOf(designed.field);
        column.header.caption = text(designed.captionKey);
        column.stretch = designed.room == CodeListColumn::kStretched;
        column.resizable = design_.resizableColumns;
        if (isLogical(designed.field))
            column.kind = GridColumn::Kind::Check;
    }
    Cjgrid->column(1).lcOrder = design_.order;
}

void CodeListForm::fitColumns() {
    for (SortingColumn* column : Cjgrid->columns())
        column->setWidth(column->fittingWidth() + (column->lcOrder.isEmpty() ? 0 : kSortMarkRoom));
    // The grid cannot scroll sideways, and the window is not to grow when the panel opens.
    Cjgrid->setMinimumWidth(std::max(Cjgrid->sizeHint().width(), cntNew_->sizeHint().width()));
    resize(sizeHint().expandedTo(kOpeningSize));
}

// Row 0 holds the title across all columns, row 1 the labels and row 2 the controls. Each pair is
// stored under its field name, which showColumn and editorOf look up with at(); a field outside
// the design makes them throw.
void CodeListForm::makePanel() {
    cntNew_ = new ccontainer(this, "cntNew");
    cntNew_->setFrameShape(QFrame::StyledPanel);
    cntNew_->setAutoFillBackground(true);
    cntNew_->onGotFocus = [this] { tintPanel(hn_tm); };
    cntNew_->onLostFocus = [this] { tintPanel(hn_sv); };
    tintPanel(hn_sv);
    LblNew_ = new Label(cntNew_, "LblNew");
    LblNew_->setBold(true);

    auto* cells = new QGridLayout(cntNew_);
    cells->setVerticalSpacing(3);
    cells->addWidget(LblNew_, 0, 0, 1, lncolumncount);
    int place = 0;
    for (const CodeListColumn& column : design_.columns) {
        const Editor editor{new clabel(cntNew_, "lbl" + column.field, text(column.captionKey)),
                            makeEditor(column)};
        cells->addWidget(editor.label, 1, place);
        cells->addWidget(editor.control, 2, place);
        cells->setColumnStretch(place++, column.room == CodeListColumn::kStretched ? 1 : 0);
        editors_.emplace(column.field, editor);
    }
    cntNew_->hide();
    body->addWidget(cntNew_);
}

QWidget* CodeListForm::makeEditor(const CodeListColumn& column) {
    if (isLogical(column.field))
        return new ccheckbox(cntNew_, column.editorName, QString(), sourceOf(column.field));
    auto* box = new ctextbox(cntNew_, column.editorName, sourceOf(column.field));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (!column.tipKey.isEmpty())
        box->setToolTip(text(column.tipKey));
    return box;
}

void CodeListForm::tintPanel(const QColor& colour) {
    QPalette tinted = cntNew_->palette();
    tinted.setColor(QPalette::Window, colour);
    cntNew_->setPalette(tinted);
}

// Without an order the pass meets the rows by ascending record number. The result is therefore
// sorted, which the binary search in goToFirstOf depends on.
std::vector<RecordNumber> CodeListForm::rowsWhere(const RowPredicate& wanted) const {
    Cursor& table = list();
    const KeepPosition position(table);
    table.setOrder({});
    std::vector<RecordNumber> found;
    table.forEach([&](const Row& row) {
        if (wanted(row))
            found.push_back(row.recordNumber());
    });
    return found;
}

// For rows 4, 9 and 17 the list's order may reach 9 first, so locate() walks the list and stops at
// the first number it finds among them. A single row needs no walk, and an empty result goes to
// record 0, which is no row.
bool CodeListForm::goToFirstOf(const std::vector<RecordNumber>& rows) {
    if (rows.size() > 1)
        return list().locate(
            [&](const Row& row) { return std::ranges::binary_search(rows, row.recordNumber()); });
    list().goTo(rows.empty() ? 0 : rows.front());
    return !rows.empty();
}

void CodeListForm::showEditBar() {
    setbuttons(*Ccmgedits, isEditable() ? "1,2,3,4,5" : "");
}

void CodeListForm::focusList() {
    const std::vector<GridColumn*> columns = Cjgrid->columnsInOrder();
    const auto shown = std::ranges::find_if(columns, &GridColumn::isVisible);
    if (shown != columns.end())
        Cjgrid->focusColumn(**shown);
    else
        Cjgrid->setFocus();  // the user has removed every column
}

void CodeListForm::showColumn(const QString& field, bool shown) {
    // A layout may have given the field's column to another field.
    if (SortingColumn* column = Cjgrid->columnBoundTo(sourceOf(field)))
        column->setVisible(shown);
    const Editor& editor = editors_.at(field);
    editor.label->setVisible(shown);
    editor.control->setVisible(shown);
}

// While the panel is open the row is being edited, so the base's reaction to a change of row is
// held back.
void CodeListForm::grdafterrowcolchange() {
    if (!isEditing())
        sjedform::grdafterrowcolchange();
}

void CodeListForm::recnew() {
    if (!isEditable())
        return;
    // Read before the base adds the row and moves to it; recrevert returns here when the new row
    // is dropped.
    rowBeforeNew_ = list().recordNumber();
    sjedform::recnew();
    list().update(newRow());
    openPanel(text("10610218"));
}

// The remembered row belongs to an earlier recnew, so it is cleared lest recrevert go back to it.
// The lock comes last, and the panel opens only if it holds.
void CodeListForm::recedit() {
    rowBeforeNew_ = 0;
    if (isEditable() && !list().atEnd() && lockCurrentRow())
        openPanel(text("10610219"));
}

bool CodeListForm::lockCurrentRow() {
    Cursor& table = list();
    {
        const BusyCursor busy;
        table.lock();
    }
    // Checked only after locking: another user may have deleted the row while this one waited, and
    // once it is locked the answer can no longer change.
    if (!table.isDeleted())
        return true;
    table.unlock();
    context().desktop.show({"Záznam mezitím smazal jiný uživatel.", text("KVU54"), Icon::Information});
    table.next();
    followCurrentRow();
    return false;
}

void CodeListForm::openPanel(const QString& title) {
    LblNew_->setText(title);
    cntNew_->show();
    // The order matters: everything is disabled first, then the panel's controls are enabled, then
    // the panel itself, the edit bar and Storno. In Qt a child stays disabled as long as its
    // parent is.
    setobjects(*this, ControlState::Disable);
    setobjects(*cntNew_, ControlState::Enable);
    for (QWidget* usable : std::initializer_list<QWidget*>{cntNew_, Ccmgedits, Ccmdstorno})
        usable->setEnabled(true);
    enableSaveAndRevert(true);
    editingBegan();
    layout()->activate();  // the shortened list must keep the row in view
    refresh();
    editorOf(design_.columns.front().field).setFocus();
}

// A save or revert can come with the panel closed, for changes that are merely pending. There are
// then no control states to restore, and the focus stays where it is.
void CodeListForm::closePanel() {
    if (!isEditing())
        return;
    list().unlockAll();
    setobjects(*this, ControlState::Restore);
    cntNew_->hide();
    enableSaveAndRevert(false);
    focusList();
}

// A refused save returns before anything else happens, so the locks, the panel and changerec stay
// as they were.
bool CodeListForm::recsave(bool llAll, QWidget* loObj) {
    if (!sjedform::recsave(llAll, loObj))
        return false;
    closePanel();
    followCurrentRow();
    changerec = true;
    return true;
}

// rowState() is asked first, because the revert discards the appended row. Afterwards the list
// returns to the row that was current before recnew; if the panel is closed or that row cannot be
// reached, it goes to the first one.
void CodeListForm::recrevert(bool llAll) {
    const bool dropsNewRow = list().rowState().appended;
    sjedform::recrevert(llAll);
    if (dropsNewRow && !(isEditing() && list().goTo(rowBeforeNew_)))
        list().first();
    closePanel();
    followCurrentRow();
}

void CodeListForm::finish(PickedRow::Return how) {
    const PickedRow picked{list().record(), changerec, how};
    // Asked before the release, so that a refused save leaves the form open with its changes.
    if (!recordsave())
        return;
    if (ReturnForm == kPick)
        loReturn = picked;
    release();
}

}  // namespace dms
