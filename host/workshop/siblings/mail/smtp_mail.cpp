/*
 * Sends the suite's mails through the SMTP server named in the settings. _send gathers the
 * server's settings, fills in a missing sender, composes the mail and passes it to deliverMail. An
 * Error from any of these steps ends in cErrorMessage with a result of 0, so the caller has to
 * look at the result.
 */
#include "host/workshop/siblings/mail/smtp_client.h"
#include "host/workshop/siblings/workshop_siblings.h"
#include "platform/suite/context.h"

namespace dms {
namespace {

/// Sends straight to the SMTP server of the settings file.
class SmtpMail : public send_email {
public:
    SmtpMail(const Context& context, const HostSettings& settings) : context_(context), settings_(settings) {}

    int _send() override {
        cErrorMessage.clear();
        try {
            // Settings come first, so a wrong one is reported before the attachment is read.
            const SmtpServer target = server();
            // A copy, so that the default sender does not get into oMessage.
            MailMessage message = oMessage;
            if (message.cSender.isEmpty())
                message.cSender = settings_.text("mail/sender");
            deliverMail(target, composeMail(message, context_.files(), context_.clock.now()),
                        context_.desktop);
            return kSent;
        } catch (const Error& error) {
            cErrorMessage = error.text();
            return 0;
        }
    }

private:
    // Case does not matter: "StartTLS" counts as starttls. Any other text throws, so a mistyped
    // setting cannot turn into an unencrypted connection.
    SmtpServer::Security security() const {
        const QString name = settings_.text("mail/security").toLower();
        if (name == "starttls")
            return SmtpServer::Security::StartTls;
        if (name == "tls")
            return SmtpServer::Security::Tls;
        if (name == "none")
            return SmtpServer::Security::None;
        throw Error(kInvalidArgument,
                    "Nastavení mail/security v souboru host.ini musí být starttls, tls nebo none.");
    }

    SmtpServer server() const {
        if (settings_.text("mail/server").isEmpty())
            throw Error(kOperationFailed, "Není nastaven poštovní server (oddíl [mail] v souboru host.ini).");
        // An empty name stays empty instead of being resolved to a path, and aimAt then sets no
        // certificate file.
        const QString authorities = settings_.text("mail/ca_file");
        return {.host = settings_.text("mail/server"),
                .port = static_cast<int>(settings_.number("mail/port")),
                .security = security(),
                .authorityFile = authorities.isEmpty() ? authorities : context_.files().resolve(authorities),
                .user = settings_.text("mail/user"),
                .password = settings_.text("mail/password")};
    }

    Context context_;
    // Only a reference, so the settings have to outlive this object; the context is a copy.
    const HostSettings& settings_;
};

}  // namespace

std::unique_ptr<send_email> WorkshopSiblings::createMail(Context& context) {
    return std::make_unique<SmtpMail>(context, settings_);
}

}  // namespace dms
