#pragma once

#include <QRect>

class QWidget;

namespace dms {

/// The host's main window on the screen; the screen itself while there is none.
QRect mainWindowArea();

/// Where a form of that size goes for the pointer, so that it keeps off the outer 5 % of `area`.
QPoint placeAtPointer(QPoint pointer, QSize form, const QRect& area);

/// Moves a form to the mouse pointer, inside the main window. Does nothing for a widget that is no window.
void formtompointer(QWidget& form);

}  // namespace dms
