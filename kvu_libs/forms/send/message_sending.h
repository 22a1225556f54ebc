#pragma once

#include "platform/suite/context.h"

class QWidget;

// Sending a message by SMS or e-mail, apart from the form that asks for it. See docs/messages.md.
namespace dms {

/// The parameter object of the message form.
struct MessageParameters {
    enum Mode { kByContact = 0, kSms = 1, kEmail = 2 };

    QWidget* loForm = nullptr;    ///< the form is centred over it
    QString lcKontakt;            ///< contact: a mobile number or an e-mail address
    QString lcText;               ///< the message
    QString lcHeader;             ///< subject of the e-mail; empty: the standard one
    QString lcCopy;               ///< who gets a copy of the e-mail
    QString lcFile;               ///< path of the e-mail's attachment; empty: none
    bool llTichy = false;         ///< silent: send at once, and report only a failure
    int lnSendZpus = kByContact;  ///< manner of sending; the user may change only kByContact
    QString lcSender;             ///< of the e-mail; empty: the mail component chooses it

    /// The mode that was asked for, or else the one that fits the contact.
    int mode() const;
};

/// Mobile check: what is wrong with the number; empty when it is valid.
QString kontrolamobilu(const Context& context, const QString& number);

/// Hands the message to the host's SMS service. False, after telling the user, without a text or a valid
/// number. Throws when the host has no such service.
bool sendSms(Context& context, const MessageParameters& message);

/// Sends the message through the mail component, and tells the user how it went. True when it was accepted.
bool sendEmail(Context& context, const MessageParameters& message);

}  // namespace dms
