/*
 * Compares the text on leaving with the text on entry and reports only a difference to the form.
 * Enter and Esc both hand the focus to the grid, so that LostFocus() does the reporting; Esc has
 * restored the old text by then, which makes the two equal.
 */
#include "kvu_libs/classlbs/ccontrols/grids/rename_box.h"

#include <QKeyEvent>

namespace dms {

ctxtrencolumn::ctxtrencolumn(QWidget* parent, SortingGrid& grid, const QString& name)
    : TextBox(parent, name), loGrid(&grid) {
    selectOnEntry = true;
}

void ctxtrencolumn::GotFocus() {
    TextBox::GotFocus();
    lcOldValue = value();
}

void ctxtrencolumn::LostFocus() {
    TextBox::LostFocus();
    if (value() == lcOldValue)
        return;
    if (auto* actions = formAs<ColumnActions>())
        actions->renamecolumn1(*loGrid);
    hide();
}

bool ctxtrencolumn::KeyPress(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape)
        setValue(lcOldValue);
    else if (!isEnterKey(key))
        return TextBox::KeyPress(key);
    loGrid->setFocus();
    hide();
    return true;
}

}  // namespace dms
