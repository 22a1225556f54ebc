/*
 * Edits the grid's current cell in a text box laid over it. open() loads the cell and notes its
 * value; from there finish() writes and closes, cancel() puts the noted value back, and
 * LostFocus() closes when the focus goes elsewhere. open_ tells whether an edit is under way.
 */
#include "platform/widgets/grid/cell_editor.h"

#include <QKeyEvent>

#include "platform/widgets/grid/grid.h"

namespace dms {

CellEditor::CellEditor(Grid& grid)
    : TextBox(grid.viewport(), "CellEditor",
              {[&grid] { return grid.readCell(); }, [&grid](const Value& value) { grid.writeCell(value); }}),
      grid_(grid) {
    selectOnEntry = true;
    setFocusPolicy(Qt::ClickFocus);
    hide();
}

void CellEditor::open(const Field& field, const QString& picture) {
    // Has to be set before a value is shown, because display() uses it to turn a null into the
    // empty value of the field's type.
    type_ = field.valueType();
    valueOnOpening_ = grid_.readCell();
    setControlSource(controlSource());  // shows the cell's value, whatever was typed for the last one
    setPicture(pictureFor(picture, &field));
    open_ = true;
    show();
    setFocus();
}

void CellEditor::display(const Value& value) {
    TextBox::display(value.isNull() ? Value::emptyOf(type_) : value);
}

bool CellEditor::finish() {
    if (!checkEntry() || !writeEntry())
        return false;
    dismiss();
    return true;
}

void CellEditor::dismiss() {
    // Cleared before the focus moves, so the LostFocus() that this brings about finds nothing left
    // to do.
    if (!std::exchange(open_, false))
        return;
    if (window()->focusWidget() == this)
        grid_.setFocus();
    hide();
}

void CellEditor::cancel() {
    dismiss();
    // Something may already have been written during the edit, so the cell is compared and written
    // back only if it differs.
    if (grid_.readCell() != valueOnOpening_) {
        grid_.writeCell(valueOnOpening_);
        grid_.announceChange();
    }
    grid_.followCursor();
}

void CellEditor::InteractiveChange() {
    grid_.announceChange();
}

void CellEditor::LostFocus() {
    if (!open_)
        return;
    dismiss();
    // A click into the grid must still find the rows where the user saw them.
    if (window()->focusWidget() != &grid_)
        grid_.followCursor();
}

bool CellEditor::KeyPress(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Escape:
            cancel();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (grid_.writeEntry())
                grid_.CellEntered();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (finish())
                grid_.moveByKey(key);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Tab with Shift and Backtab both go backwards. A refused entry keeps the user in the
            // cell; the focus leaves for the next control only when the grid has no editable cell
            // left in that direction.
            if (const bool forwards = !(key.modifiers() & Qt::ShiftModifier) && key.key() == Qt::Key_Tab;
                grid_.writeEntry() && !grid_.moveToEditableCell(forwards))
                focusNextPrevChild(forwards);
            return true;
        default:
            return false;
    }
}

}  // namespace dms
