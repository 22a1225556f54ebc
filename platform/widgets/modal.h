#pragma once

class QDialog;
class QWidget;

namespace dms {

/// The window that the user is working in, or null.
QWidget* frontWindow();

/// Runs the dialog modally over that window, which does not become its owner and is active again afterwards.
int execOverActiveWindow(QDialog& dialog);

}  // namespace dms
