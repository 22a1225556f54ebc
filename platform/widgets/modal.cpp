/*
 * Runs a dialog modally over the window in use by linking their native windows, and hands
 * activation back to that window when the last run ends.
 */
#include "platform/widgets/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWindow>

#include "platform/widgets/busy_cursor.h"

namespace dms {

QWidget* frontWindow() {
    for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (window && window->isVisible())
            return window;
    return nullptr;
}

int execOverActiveWindow(QDialog& dialog, const std::function<bool()>& goesOn) {
    // A QPointer turns null if the window is destroyed while the dialog's event loop runs, so the
    // check after the loop still holds.
    const QPointer<QWidget> behind = frontWindow();
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    if (behind) {
        dialog.winId();  // makes the native window
        dialog.windowHandle()->setTransientParent(behind->windowHandle());
    }
    const AskingUser asking;
    int result = dialog.exec();
    while (goesOn && goesOn())
        result = dialog.exec();
    if (behind && behind->isVisible())
        behind->activateWindow();
    return result;
}

}  // namespace dms
