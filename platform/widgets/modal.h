#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace dms {

/// The window that the user is working in, or null.
QWidget* frontWindow();

/// Runs the dialog modally over that window, which does not become its owner and is active again afterwards.
/// Hiding the dialog ends the run, unless `goesOn` then says otherwise.
int execOverActiveWindow(QDialog& dialog, const std::function<bool()>& goesOn = {});

}  // namespace dms
