/*
 * Builds the button row of the dialogs and places a dialog over its caller or, without one, in the
 * middle of the screen's available area.
 */
#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"

#include <QScreen>
#include <QWidget>

namespace dms {

QHBoxLayout* rowOfButtons(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}

void centreOver(QWidget& dialog, const QWidget* caller) {
    if (!caller)
        return centreOnScreen(dialog);
    // The room is negative when the dialog is larger than its caller: 400 pixels over 300 start 50
    // to the left.
    const QSize room = caller->size() - dialog.size();
    dialog.move(caller->pos() + QPoint(room.width() / 2, room.height() / 2));
}

void centreOnScreen(QWidget& dialog) {
    dialog.move(dialog.screen()->availableGeometry().center() - dialog.rect().center());
}

}  // namespace dms
