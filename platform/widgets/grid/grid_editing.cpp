// How the user changes the grid's current cell.

#include <QKeyEvent>

#include "platform/widgets/grid/cell_editor.h"
#include "platform/widgets/grid/grid.h"

namespace dms {
namespace {

// Enter, Escape and Backspace carry control characters as their text, which isPrint turns away,
// and a key held with Ctrl or Alt does not count as typing.
bool isTyping(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.text().front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

/// A one-line box would spoil line breaks, and cannot show bytes.
bool fitsOneLine(const Value& value) {
    if (value.is(Value::Type::Text))
        return !value.text().contains(u'\n') && !value.text().contains(u'\r');
    return !value.is(Value::Type::Bytes);
}

}  // namespace

// The order of the tests matters. field() gives a field of the grid's cursor, so source() is used
// after it without a test of its own, and rowAt is reached only with a marked record other than 0.
bool Grid::isEditable(const GridColumn& column) const {
    const Field* field = column.field();
    if (!field || field->autoIncrement || readOnly || !allowCellSelection_ || column.readOnly ||
        column.masked || column.kind == GridColumn::Kind::MultiLine || markedRecord_ == 0 ||
        source()->isReadOnly())
        return false;
    const auto row = source()->rowAt(markedRecord_);
    const CellLook look = column.lookIn(*row);
    // A cell whose style puts another text in place of the value cannot be changed, since the user
    // would not see what the field holds.
    return row->recordNumber() != 0 && look.enabled && !look.text && fitsOneLine(row->value(field->name));
}

// True means that the key is used up. A tick reacts to the space bar alone. A text cell opens as
// it is on Enter or F2, while typing, Backspace or Paste opens it and then acts on its content.
bool Grid::editByKey(QKeyEvent& key) {
    GridColumn* column = activeColumn();
    if (!column || !currentIndex().isValid())
        return false;
    if (column->kind == GridColumn::Kind::Button || column->kind == GridColumn::Kind::Options)
        return workControlByKey(key, *column);
    if (!isEditable(*column))
        return false;
    const bool tick = column->kind == GridColumn::Kind::Check;
    const bool onlyOpens = isEnterKey(key) || key.key() == Qt::Key_F2;
    const bool replaces = isTyping(key) || key.key() == Qt::Key_Backspace || key.matches(QKeySequence::Paste);
    if (tick ? key.key() != Qt::Key_Space : !onlyOpens && !replaces)
        return false;
    // A refused move still uses the key. After a move that succeeds, activeColumn_ is this column,
    // which toggleCell relies on because it does not test for null.
    if (!moveToCell(currentIndex().row(), *column))
        return true;
    // Both test the column's kind: toggleCell acts on a Check, openEditor on a Text.
    toggleCell();
    openEditor();
    if (replaces && isEditingCell())
        static_cast<QObject*>(editor_)->event(&key);  // directly: the hooks have seen this key already
    return true;
}

bool Grid::workControlByKey(const QKeyEvent& key, GridColumn& column) {
    const bool space = key.key() == Qt::Key_Space;
    // toInt gives 0 for text that is not a number, so letters and the digit 0 are turned away
    // alike.
    const int digit = key.text().toInt();
    if (!space && digit == 0)
        return false;
    if (!moveToCell(currentIndex().row(), column))
        return true;
    // The space bar steps to the next option and wraps round. With three options, 2 becomes 2 % 3
    // + 1 = 3, and 3 becomes 3 % 3 + 1 = 1.
    if (column.kind == GridColumn::Kind::Options && column.optionCount > 0)
        chooseOption(space ? readCell().number().toInt() % column.optionCount + 1 : digit);
    else if (space)
        pressCell();
    return true;
}

void Grid::pressCell() {
    const GridColumn* column = activeColumn_;
    if (!column || column->kind != GridColumn::Kind::Button || column->masked || !source() ||
        !column->lookIn(*source()).enabled)
        return;
    const auto onPress = column->onPress;  // it may remove the column
    runHook(onPress);
}

// Choosing the option that is already set does nothing, so no change is announced for it.
void Grid::chooseOption(int option) {
    if (!activeColumn_ || activeColumn_->kind != GridColumn::Kind::Options || !isEditable(*activeColumn_) ||
        option < 1 || option > activeColumn_->optionCount || readCell() == Value(option))
        return;
    // The grid catches up with the cursor before the change is announced, so the hooks find the
    // list and the marked cell in step with the new value.
    writeCell(option);
    followCursor();
    announceChange();
}

void Grid::toggleCell() {
    if (activeColumn_->kind != GridColumn::Kind::Check || !isEditable(*activeColumn_))
        return;
    // This is the same isEmpty test by which GridModel shows a tick, so a click turns round what
    // the user sees. A number field gets 1 or 0, another field true or false.
    const bool ticked = readCell().isEmpty();
    const bool numeric = activeColumn_->field()->valueType() == Value::Type::Number;
    writeCell(numeric ? Value(ticked ? 1 : 0) : Value(ticked));
    followCursor();
    announceChange();
}

void Grid::openEditor() {
    if (!activeColumn_ || activeColumn_->kind != GridColumn::Kind::Text || !isEditable(*activeColumn_))
        return;
    if (!editor_)
        editor_ = new CellEditor(*this);
    // The column is scrolled into view first because placeEditor takes the cell's rectangle from
    // its place on the screen, and it comes last because it does nothing until the editor is open.
    revealColumn(*activeColumn_);
    editor_->setFont(activeColumn_->font.value_or(font()));
    editor_->open(*activeColumn_->field(), activeColumn_->picture);
    placeEditor();
}

void Grid::closeEditor() {
    if (editor_)
        editor_->dismiss();
}

bool Grid::isEditingCell() const {
    return editor_ && editor_->isOpen();
}

void Grid::placeEditor() {
    if (isEditingCell())
        editor_->setGeometry(visualRect(currentIndex()).adjusted(-1, -1, 1, 1));
}

// True means that no entry stands in the way, also when no editor was open. On false the caller
// must stay where it is, as focusColumn does.
bool Grid::writeEntry() {
    if (!isEditingCell())
        return true;
    if (!editor_->finish())
        return false;
    runHook([this] { followCursor(); });
    return true;
}

// Reads the marked record rather than the cursor's current one, because a hook may have moved the
// cursor.
Value Grid::readCell() const {
    const Cursor* cursor = source();
    return cursor && activeColumn_ ? activeColumn_->valueIn(*cursor->rowAt(markedRecord_)) : Value();
}

void Grid::writeCell(const Value& value) {
    const Field* field = activeColumn_ ? activeColumn_->field() : nullptr;
    if (!field)
        throw Error(kReadOnly, "Buňku nelze měnit.");
    Cursor& cursor = context().session.select(recordSource_);
    if (cursor.recordNumber() != markedRecord_)
        cursor.goTo(markedRecord_);  // a hook has left it elsewhere
    // Kept from the first write after the cell was entered, and it has to be read before set(). If
    // a tick goes from off to on and back to off, both announcements carry off as the old value.
    if (!valueOnEntry_)
        valueOnEntry_ = cursor.value(field->name);
    cursor.set(field->name, value);
    viewport()->update();
}

void Grid::announceChange() {
    GridColumn* column = activeColumn_;
    if (!column)
        return;
    // Copied before CellChange runs, since that hook may remove the column.
    const auto onChange = column->onChange;
    runHook([&] { CellChange(*column, valueOnEntry_.value_or(Value())); });
    runHook(onChange);
}

}  // namespace dms
