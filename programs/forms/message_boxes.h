#pragma once

#include <variant>

#include "platform/suite/context.h"

namespace dms {

/// The icon in a message-box style: 16 stop, 32 question, 48 exclamation, 64 information.
Icon iconOfStyle(int style);

enum class CaptionOf {
    MainWindow,
    ActiveForm,  ///< the main window's when no form is active
};

/// Shows the texts in one message box, with an empty line between them. Throws kInvalidArgument without any.
///
/// `style` is the sum of the buttons (0 OK, 1 OK and Cancel, 2 Abort, Retry and Ignore, 3 Yes, No and Cancel,
/// 4 Yes and No, 5 Retry and Cancel), the icon, and 256 or 512 to make the second or third button the
/// default. The result is 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes or 7 No.
int cmbx(Context& context, const QStringList& texts, int style,
         const std::variant<CaptionOf, QString>& caption = CaptionOf::MainWindow);

}  // namespace dms
