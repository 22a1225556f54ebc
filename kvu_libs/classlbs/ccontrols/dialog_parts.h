#pragma once

#include <QBoxLayout>

namespace dms {

// What the library's dialogs share.

/// The bottom row of a dialog: free room, then the buttons from left to right.
QHBoxLayout* rowOfButtons(std::initializer_list<QWidget*> buttons);

/// Without a caller, the dialog goes to the corner of the screen.
void centreOver(QWidget& dialog, const QWidget* caller);
void centreOnScreen(QWidget& dialog);

}  // namespace dms
