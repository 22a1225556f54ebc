#include "platform/widgets/busy_cursor.h"

#include <QApplication>

namespace dms {

// Qt keeps the override cursors as a stack, so nested guards need no count of their own.

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

AskingUser::AskingUser() : pushed_(QApplication::overrideCursor() != nullptr) {
    if (pushed_)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

AskingUser::~AskingUser() {
    if (pushed_)
        QApplication::restoreOverrideCursor();
}

}  // namespace dms
