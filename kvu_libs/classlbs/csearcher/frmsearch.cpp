/*
 * Runs a dialog that moves the cursor of the grid's own table to a row whose value in the chosen
 * column passes the test. createMembers() builds the controls, Init() fills and places them, and
 * each press of the search button goes through find(). That starts a search or continues the last
 * one, depending on continuing_, and then brings the grid and its form up to date. The first
 * search leaves its predicate in lcFor_ for the presses that follow, and a change of the search
 * text makes the next press start afresh.
 */
#include "kvu_libs/classlbs/csearcher/frmsearch.h"

#include <QBoxLayout>
#include <QFormLayout>

#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "kvu_libs/classlbs/csearcher/column_search.h"
#include "platform/values/text.h"
#include "programs/forms/placing.h"

namespace dms {
namespace {

constexpr int kSearchBoxCharacters = 24;

/// Null for an amount in a currency field, which is not searched.
Value::Type searchedType(const GridColumn& column) {
    // Without a field, the type of the column's current value decides.
    const Field* field = column.field();
    if (!field)
        return column.value().type();
    return field->type == FieldType::Currency ? Value::Type::Null : field->valueType();
}

}  // namespace

frmsearch::frmsearch(Context& caller, GridColumn& column)
    : Form(caller, "frmsearch"), loColumn_(&column), grid_(column.grid()), history_(context()) {}

void frmsearch::createMembers() {
    setWindowTitle(text("KVU93"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* all = new QVBoxLayout(this);
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->addWidget(createBoxes());
    all->addWidget(createOptions());

    Ccmdfind_ = new ccmdfind(this, "Ccmdfind");
    Ccmdfind_->setPicture("finds.bmp");
    Ccmdfind_->onClick = [this] { find(); };
    setDefaultButton(Ccmdfind_);
    auto* cancel = new ccmdstorno(this);
    cancel->setText(text("KVU59"));
    cancel->onClick = [this] { hide(); };
    setCancelButton(cancel);
    all->addLayout(rowOfButtons({Ccmdfind_, cancel}));
}

QWidget* frmsearch::createBoxes() {
    auto* frame = new cshape10c(this, "Cshape10c1");
    cmbFindText_ = new ccombobox(frame, "cmbFindText");
    cmbFindText_->setEditable(true);
    // The completer of an editable QComboBox would fill in earlier entries while the user types.
    cmbFindText_->setCompleter(nullptr);
    cmbFindText_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbFindText_->setMinimumContentsLength(kSearchBoxCharacters);
    cmbFindText_->onChange = [this] { setContinuing(false); };
    cmbFindText_->onGotFocus = [this] { cmbFindText_->lineEdit()->selectAll(); };
    cmbFindText_->onLostFocus = [this] {
        if (history_.add(searchText()))
            listHistory();
    };
    cmbColumns_ = new ccombobox(frame, "cmbColumns");
    cmbColumns_->onChange = [this] { loColumn_ = &grid_.column(cmbColumns_->value().number().toInt()); };

    auto* rows = new QFormLayout(frame);
    rows->addRow(new clabelbold(frame, "Clabelbold1", text("KVU96")), cmbFindText_);
    rows->addRow(new clabelbold(frame, "Clabelbold2", text("KVU10107")), cmbColumns_);
    return frame;
}

QWidget* frmsearch::createOptions() {
    auto* frame = new cshape10c(this, "Cshape10c2");
    chkMatchCase_ = new ccheckbox(frame, "chkMatchCase", text("KVU94"));
    chkWholeword_ = new ccheckbox(frame, "chkWholeword", text("KVU97"));
    chkWraparound_ = new ccheckbox(frame, "chkWraparound", text("KVU98"));
    auto* rows = new QVBoxLayout(frame);
    for (ccheckbox* option : {chkMatchCase_, chkWholeword_, chkWraparound_})
        rows->addWidget(option);
    return frame;
}

bool frmsearch::Init() {
    session().select(table().alias());
    const Value::Type type = searchedType(*loColumn_);
    // The tests for numbers and dates look at neither option.
    for (ccheckbox* option : {chkMatchCase_, chkWholeword_})
        option->setEnabled(type != Value::Type::Number && type != Value::Type::Date);
    // Shows how a date must be typed, as the test compares the text with dateText() in the same
    // formats.
    if (type == Value::Type::Date)
        cmbFindText_->lineEdit()->setPlaceholderText(dateText(context().clock.today(), context().formats()));
    listHistory();
    listColumns();
    setContinuing(false);
    placeBesideColumn();
    cmbFindText_->setFocus();
    return true;
}

void frmsearch::Destroy() {
    // The text in the box at closing is the one that the file marks.
    history_.save(searchText());
}

void frmsearch::listColumns() {
    std::vector<Choice> choices;
    for (int number = 1; number <= grid_.columnCount(); ++number) {
        // The number is the choice's value, by which onChange finds the column again. Hidden
        // columns are left out as well as masked ones.
        if (const GridColumn& column = grid_.column(number); column.isVisible() && !column.masked)
            choices.push_back({' ' + trim(column.header.caption), number});
    }
    cmbColumns_->setChoices(std::move(choices));
    cmbColumns_->setValue(loColumn_->number());
}

void frmsearch::listHistory() {
    std::vector<Choice> choices;
    for (const QString& each : history_.texts())
        choices.push_back({each});
    // Read before the choices are replaced and set again after, so the text being typed is kept.
    const QString typed = searchText();
    cmbFindText_->setChoices(std::move(choices));
    cmbFindText_->setValue(typed);
}

void frmsearch::placeBesideColumn() {
    adjustSize();
    const QRect header = loColumn_->headerRect().translated(grid_.mapToGlobal(QPoint()));
    // With a header from 800 to 900 and a dialog 300 wide, an area that ends at 1280 puts the
    // dialog at 902. If it ends at 1100, the dialog goes to the left of the header, at 498; that
    // side is never less than 0.
    const bool fits = header.right() + width() <= mainWindowArea().right();
    move(fits ? header.right() + 2 : std::max(header.left() - width() - 2, 0),
         grid_.mapToGlobal(QPoint(0, grid_.headerHeight() + 2)).y());
}

void frmsearch::find() {
    continuing_ ? continueSearch() : startSearch();
    if (auto* list = dynamic_cast<bgrid*>(&grid_))
        list->lnAktRow = table().recordNumber();
    grid_.focusColumn(*loColumn_);
    // The dialog stays open, and the form's panels behind it must show the row that was found.
    if (auto* host = grid_.formAs<GridHost>())
        host->grdafterrowcolchange();
    grid_.form().refresh();
}

void frmsearch::startSearch() {
    SearchTest test;
    try {
        // Throws for a text that is no number where one is wanted; the cursor has not moved by
        // then.
        test = searchTestFor(searchedType(*loColumn_),
                             {searchText(), chkMatchCase_->isChecked(), chkWholeword_->isChecked()},
                             context().formats());
    } catch (const Error&) {
        complain(text("KVU99"), Icon::Warning);
        cmbFindText_->setFocus();
        return;
    }
    // Takes the focus from the text box, whose onLostFocus then puts the text in the history.
    Ccmdfind_->setFocus();
    // An empty test means a type that is not searched, such as a currency, and the cursor stays
    // where it is.
    if (!test)
        return;
    // Captures by value, since continueSearch() uses the predicate after this call has returned.
    lcFor_ = [test, column = loColumn_](const Row& row) { return test(column->valueIn(row)); };
    // A search without a hit ends past the last row, so the record is remembered and the table is
    // put back on it.
    const RecordNumber before = table().recordNumber();
    setContinuing(searchInRecordOrder(table(), lcFor_, SearchStart::FirstRow));
    if (!continuing_) {
        table().goTo(before);
        complain(text("KVU101"), Icon::Information);
    }
}

void frmsearch::continueSearch() {
    Ccmdfind_->setFocus();
    // Here a search without a hit leaves the cursor past the end, unlike in startSearch(). The
    // next press sees that and, with chkWraparound_ ticked, begins again at the first row;
    // otherwise it reports once more that nothing was found.
    const bool wraps = table().atEnd() && chkWraparound_->isChecked();
    if (!searchInRecordOrder(table(), lcFor_, wraps ? SearchStart::FirstRow : SearchStart::NextRow))
        complain(text("KVU101"), Icon::Information);
}

void frmsearch::setContinuing(bool continuing) {
    continuing_ = continuing;
    Ccmdfind_->setText(text(continuing ? "KVU100" : "KVU95"));
}

void frmsearch::complain(const QString& message, Icon icon) {
    Desktop& desktop = context().desktop;
    desktop.bell();
    desktop.show({message, desktop.applicationCaption(), icon});
}

QString frmsearch::searchText() const {
    return trimRight(cmbFindText_->currentText());
}

Cursor& frmsearch::table() const {
    return session().cursor(grid_.recordSource());
}

void cgrid_searcher::search_par(GridColumn& loColumn, Form& loForm) {
    if (loColumn.masked)
        loForm.context().desktop.show(
            {"V tomto sloupci nelze hledat.", loForm.text("KVU93"), Icon::Information});
    else
        runForm<frmsearch>(loForm.context(), loColumn);
}

}  // namespace dms
