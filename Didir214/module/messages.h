#pragma once

#include "platform/suite/context.h"

// The kinds of message box that the inspections show.
namespace dms {

inline constexpr std::chrono::milliseconds kResultTimeout{5000};
inline constexpr std::chrono::milliseconds kLockConflictTimeout{10000};

/// The object name of the contents form. Errors of its actions are reported under it.
inline constexpr auto kContentsFormName = "frmobsahprohlidky";

/// The four lines that describe a failure at start-up. `procedure` is where it arose, as the module names it,
/// such as "Didir214.check_tables".
QString conflictText(const Context& context, const Error& error, const QString& procedure);

/// Hands the error of an action to the host, and gives the text for the user: the action's sentence and the
/// error's number, the contents form's procedure (such as "rezervovat") and the line. Call it after the
/// rollback, for the host may show a dialog.
QString reportFailedAction(const Context& context, const QString& sentence, const Error& error,
                           const QString& procedure);

/// A box titled "Upozornění".
void showWarning(const Context& context, const QString& text, std::chrono::milliseconds timeout = {});

}  // namespace dms
