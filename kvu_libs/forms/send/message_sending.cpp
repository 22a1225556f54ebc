/*
 * Checks and sends a single message, as an SMS through the host's Poslisms or as an e-mail through
 * a mail component made for that one call. MessageParameters::mode tells a caller which of the two
 * senders fits. Both show the user why a message was refused and answer false. The e-mail is put
 * together and sent inside whileHostServesMail, because it needs configuration members that are
 * only certain to exist there.
 */
#include "kvu_libs/forms/send/message_sending.h"

#include <QRegularExpression>

#include "kvu_libs/forms/send/mail_host.h"
#include "platform/values/text.h"

namespace dms {
namespace {

// Both limits count characters without blanks but with a plus sign: "600000101" has 9 and
// "+420600000101" has 13.
constexpr int kShortestNumber = 9;
constexpr int kLongestNumber = 13;

// Leading zeros may come first, but a digit from 1 to 9 must follow them: "+420..." and "00420..."
// pass, "000000000" does not. Only the beginning is examined.
bool beginsWithNonZeroNumber(QString number) {
    static const QRegularExpression kBeginning("^0*[1-9]");
    return number.remove(u'+').contains(kBeginning);
}

MailMessage mailOf(const Context& context, const MessageParameters& message) {
    const HostConfiguration& goQV = context.configuration();
    // Subject and attachment are trimmed only for the test: a blank subject gives the standard one
    // and a blank path none, while other values keep their blanks.
    return {
        .cSender =
            trim(sendsAsPayrollProgram(context) ? context.variables.loIni->ini_mzd_em : message.lcSender),
        .cRecipient = trim(message.lcKontakt),
        .cCopy = trim(message.lcCopy),
        .cSubject = trim(message.lcHeader).isEmpty() ? "Oznámení o rezervaci zboží" : message.lcHeader,
        .cAttachment = trim(message.lcFile).isEmpty() ? QString() : message.lcFile,
        .cBody = trim(message.lcText),
        .cSkupina = goQV.apl_id == HostConfiguration::kPayrollApplication ? "Mzdy" : "Servis",
        .iProxy = goQV.o_Proxy->n_Rezim,
    };
}

}  // namespace

// The answer is never kByContact: an explicit manner other than kSms counts as kEmail, and
// otherwise an at sign in the contact decides.
int MessageParameters::mode() const {
    if (lnSendZpus != kByContact)
        return lnSendZpus == kSms ? kSms : kEmail;
    return lcKontakt.contains(u'@') ? kEmail : kSms;
}

// Reports the first fault in the order empty, too short, wrong beginning, too long.
// "00420600000101" passes the test of its beginning but has 14 characters, so it is too long.
QString kontrolamobilu(const Context& context, const QString& number) {
    const QString bare = QString(number).remove(u' ');
    const auto fault = [&](const QString& key) { return context.text("10630929") + ' ' + context.text(key); };
    if (bare.isEmpty())
        return context.text("10630933");
    if (bare.size() < kShortestNumber)
        return fault("10630930");
    if (!beginsWithNonZeroNumber(bare))
        return fault("10630934");
    if (bare.size() > kLongestNumber)
        return fault("10630939");
    return {};
}

bool sendSms(Context& context, const MessageParameters& message) {
    const auto refuse = [&](const QString& text, const QString& title) {
        context.desktop.show({.text = text, .title = title, .icon = Icon::Warning});
        return false;
    };
    if (message.lcText.trimmed().isEmpty())
        return refuse("Není vyplněn text zprávy.\nZpráva nebyla odeslána!", "Odeslání zprávy SMS");
    if (!kontrolamobilu(context, message.lcKontakt).isEmpty())
        return refuse("Zprávu nelze odeslat!\n\nZvolené číslo není platné.", "Odesílání SMS");
    // Comes after the checks of the input, so a user's mistake is shown as a warning even on a
    // host without the service.
    if (!context.goQV || !context.goQV->Poslisms)
        throw Error(kNameNotFound, "Zpráva nebyla odeslána: hostitelská aplikace neposílá SMS.", "Poslisms");

    // The number goes out as it was entered; only the check disregards its blanks.
    SmsRequest request{message.lcKontakt, message.lcText, SmsRequest::kWithoutForm};
    context.goQV->Poslisms(request);
    return true;
}

bool sendEmail(Context& context, const MessageParameters& message) {
    const auto tell = [&](const QString& text, const QString& title) {
        context.desktop.show({.text = text, .title = title, .icon = Icon::Information});
    };
    std::unique_ptr<send_email> mail;
    // A failure to create the component is logged and then handled like a null result. Errors
    // thrown while sending are not caught here.
    try {
        mail = context.siblings.createMail(context);
    } catch (const Error& error) {
        context.log(error, "frmsend_mess");
    }
    if (!mail) {
        tell("Vaši zprávu nelse odeslat! Chybí modul ..\\Commons\\Comm_000.exe", "Upozornění");
        return false;
    }

    const bool sent = whileHostServesMail(context, [&] {
        // Must stay inside this action: mailOf reads o_Proxy, which may be unset before
        // whileHostServesMail has added it.
        mail->oMessage = mailOf(context, message);
        return mail->_send() == send_email::kSent;
    });
    if (!sent)
        tell("Vaše zpráva nebyla odeslána!\n\nChyba: " + mail->cErrorMessage, "Informace");
    else if (!message.llTichy)
        tell("Vaše zpráva byla odeslána!", "Informace");
    return sent;
}

}  // namespace dms
