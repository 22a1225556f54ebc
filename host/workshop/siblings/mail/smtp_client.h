#pragma once

#include "host/workshop/siblings/mail/mail_format.h"
#include "platform/suite/desktop.h"

namespace dms {

struct SmtpServer {
    enum class Security { StartTls, Tls, None };

    QString host;
    int port = 0;
    Security security = Security::StartTls;
    QString authorityFile;  ///< native path of the certificates to trust; empty: the machine's
    QString user;           ///< empty: no login
    QString password;
};

/// Returns once the server has accepted the mail for all its recipients, and keeps the windows painted
/// meanwhile. The server's certificate is always verified, and a login never travels unencrypted. Throws an
/// Error that tells the user why the mail did not go.
void deliverMail(const SmtpServer& server, const OutgoingMail& mail, Desktop& desktop);

}  // namespace dms
