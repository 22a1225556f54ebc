#pragma once

#include "platform/os/file_system.h"
#include "platform/suite/messages.h"

namespace dms {

/// A mail as an SMTP server takes it.
struct OutgoingMail {
    QByteArray sender;
    QByteArrayList recipients;  ///< those of the copy included
    QByteArray content;         ///< headers and MIME body, in seven bits
};

/// An address is `name@domain` or `Name <name@domain>`; several recipients stand between commas or
/// semicolons. Throws kInvalidArgument for a missing or malformed address and for a line break in an address
/// or the subject, and whatever reading the attachment throws.
OutgoingMail composeMail(const MailMessage& message, FileSystem& files, const QDateTime& now);

}  // namespace dms
