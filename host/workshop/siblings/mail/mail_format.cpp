/*
 * Builds a complete MIME message, and the list of addresses to deliver it to, from the fields of a
 * mail form. composeMail() first checks and parses the addresses, then writes the headers, and
 * leaves the content headers and the body to bodyOf(). Header texts become encoded words, and text
 * and attachment are both sent as base64, so letters outside ASCII survive.
 */
#include "host/workshop/siblings/mail/mail_format.h"

#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include "platform/os/paths.h"
#include "platform/values/error.h"

namespace dms {
namespace {

constexpr int kBase64Line = 76;
/// Encoded, this many bytes still fit on the first line of a header.
constexpr int kBytesInEncodedWord = 39;
/// Base64 has no underscore, so no part can hold it.
constexpr auto kBoundary = "=_next_part";

struct Mailbox {
    QString name;
    QByteArray address;
};

// These values end up in header lines, where a line break would end the header and start another
// one.
void refuseLineBreaks(const MailMessage& message) {
    static const QRegularExpression kLineBreak("\\R");
    if ((message.cSender + message.cRecipient + message.cCopy + message.cSubject).contains(kLineBreak))
        throw Error(kInvalidArgument, "Adresa ani předmět zprávy nesmí obsahovat konec řádku.");
}

Mailbox parseMailbox(const QString& text) {
    static const QRegularExpression kNamed("^\"?(.*?)\"?\\s*<([^<>]*)>$");
    static const QRegularExpression kAddress("^([A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+)@([\\p{L}0-9.-]+)$");
    const auto named = kNamed.match(text);
    // Takes both a bare address and a name with the address in angle brackets.
    const auto parts = kAddress.match(named.hasMatch() ? named.captured(2) : text);
    // Empty both when the pattern did not match and when the domain has no valid ASCII form, so
    // one test covers both cases.
    const QByteArray domain = QUrl::toAce(parts.captured(2));
    if (domain.isEmpty())
        throw Error(kInvalidArgument, QString("'%1' není platná e-mailová adresa.").arg(text), text);
    // toLatin1() loses nothing here, as the pattern admits only ASCII before the "@".
    return {named.captured(1), parts.captured(1).toLatin1() + '@' + domain};
}

std::vector<Mailbox> parseMailboxes(QString list) {
    std::vector<Mailbox> mailboxes;
    for (const QString& each : list.replace(u';', u',').split(u',')) {
        // Skips empty entries, such as the one behind a trailing semicolon.
        if (!each.trimmed().isEmpty())
            mailboxes.push_back(parseMailbox(each.trimmed()));
    }
    return mailboxes;
}

/// A header's text as encoded words, one a line. No letter is cut in two.
QByteArray encodedWords(const QString& text) {
    QByteArrayList words;
    for (QByteArray rest = text.toUtf8(); !rest.isEmpty();) {
        // 39 bytes become 52 base64 characters, and 64 with the 12 around them. Behind "Subject: "
        // the line is 73 long, within the limit of 76.
        qsizetype length = std::min<qsizetype>(rest.size(), kBytesInEncodedWord);
        // Steps back while the next word would begin inside a letter. After 38 ASCII letters, a
        // two-byte "č" would be cut at 39, so the word ends at 38. A letter has at most four
        // bytes, so the length never gets near 0 and the loop ends.
        while (length < rest.size() && (rest[length] & 0xC0) == 0x80)
            --length;
        words << "=?UTF-8?B?" + rest.first(length).toBase64() + "?=";
        rest.remove(0, length);
    }
    // The blank after the line break marks a continued header. Readers drop it between two encoded
    // words.
    return words.join("\r\n ");
}

QByteArray addressHeader(const QByteArray& header, const std::vector<Mailbox>& mailboxes) {
    QByteArrayList entries;
    for (const auto& [name, address] : mailboxes)
        entries << (name.isEmpty() ? address : encodedWords(name) + "\r\n <" + address + '>');
    // Without mailboxes there is no header at all, as for an empty copy list.
    return entries.isEmpty() ? QByteArray() : header + ": " + entries.join(",\r\n ") + "\r\n";
}

QByteArray base64Part(const QByteArray& headers, const QByteArray& content) {
    QByteArray part = headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = content.toBase64();
    // 100 bytes give 136 characters, hence lines of 76 and 60.
    for (qsizetype start = 0; start < encoded.size(); start += kBase64Line)
        part += encoded.mid(start, kBase64Line) + "\r\n";
    return part;
}

QByteArray textPart(const MailMessage& message) {
    // The pair stands first, so that it counts as one line end and not as two.
    static const QRegularExpression kLineEnd("\r\n|\r|\n");
    const QByteArray type = message.iAsHtml ? "text/html" : "text/plain";
    return base64Part("Content-Type: " + type + "; charset=UTF-8\r\n",
                      QString(message.cBody).replace(kLineEnd, "\r\n").toUtf8());
}

QByteArray attachmentPart(FileSystem& files, const QString& path) {
    const QString name = fileNameOf(path);
    // Goes by the extension alone and does not open the file.
    const QString type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
    // Older mail programs know only the plain form of the name.
    const QByteArray escaped = QUrl::toPercentEncoding(name);
    // A "%" shows that something had to be escaped: "cena.pdf" keeps the plain form, "ceník.pdf"
    // becomes cen%C3%ADk.pdf and needs the extended one.
    const QByteArray fileName =
        escaped.contains('%') ? "filename*=UTF-8''" + escaped : "filename=\"" + escaped + '"';
    return base64Part(
        "Content-Type: " + type.toLatin1() + "\r\nContent-Disposition: attachment;\r\n " + fileName + "\r\n",
        files.readAll(path));
}

QByteArray bodyOf(const MailMessage& message, FileSystem& files) {
    if (message.cAttachment.isEmpty())
        return textPart(message);
    const QByteArray boundary = kBoundary;
    // Each part carries its own headers. The line break before a boundary belongs to the boundary,
    // and the two dashes behind the last one end the message.
    return "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n--" + boundary + "\r\n" +
           textPart(message) + "\r\n--" + boundary + "\r\n" + attachmentPart(files, message.cAttachment) +
           "\r\n--" + boundary + "--\r\n";
}

}  // namespace

OutgoingMail composeMail(const MailMessage& message, FileSystem& files, const QDateTime& now) {
    refuseLineBreaks(message);
    const std::vector<Mailbox> to = parseMailboxes(message.cRecipient);
    const std::vector<Mailbox> copy = parseMailboxes(message.cCopy);
    if (to.empty())
        throw Error(kInvalidArgument, "Není zadána adresa příjemce.");
    if (message.cSender.trimmed().isEmpty())
        throw Error(kInvalidArgument, "Není zadána adresa odesílatele.");
    const Mailbox from = parseMailbox(message.cSender.trimmed());

    OutgoingMail mail{.sender = from.address};
    // Copies need delivery as well, so both lists go into the recipients.
    for (const auto* list : {&to, &copy}) {
        for (const Mailbox& mailbox : *list)
            mail.recipients << mailbox.address;
    }
    // The pattern allows no "@" in the local part, so the first one starts the domain.
    const QByteArray id =
        QUuid::createUuid().toByteArray(QUuid::Id128) + from.address.mid(from.address.indexOf('@'));
    // bodyOf() must come last: it starts with the remaining headers and then the blank line that
    // ends them.
    mail.content = "Date: " + now.toString(Qt::RFC2822Date).toLatin1() + "\r\nMessage-ID: <" + id + ">\r\n" +
                   addressHeader("From", {from}) + addressHeader("To", to) + addressHeader("Cc", copy) +
                   "Subject: " + encodedWords(message.cSubject) + "\r\nMIME-Version: 1.0\r\n" +
                   bodyOf(message, files);
    return mail;
}

}  // namespace dms
