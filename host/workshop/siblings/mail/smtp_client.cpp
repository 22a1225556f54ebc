/*
 * Delivers one composed mail over SMTP with libcurl and blocks until the transfer has ended.
 * deliverMail prepares the recipients and the content, lets aimAt set address, time limits,
 * encryption and login on a Transfer, then adds the envelope and the callbacks and runs it. From
 * within run, libcurl fetches the content through readContent and reports progress to keepPainted,
 * so what their pointers refer to has to live until run returns. A failed transfer becomes an
 * Error worded by reasonOf.
 */
#include "host/workshop/siblings/mail/smtp_client.h"

#include <curl/curl.h>

#include <QBuffer>
#include <QUrl>

#include "platform/values/error.h"

namespace dms {
namespace {

constexpr long kSecondsToConnect = 15;
constexpr long kSecondsOfSilence = 60;
constexpr long kFirstRefusalCode = 400;

size_t readContent(char* target, size_t size, size_t count, void* content) {
    return static_cast<QBuffer*>(content)->read(target, static_cast<qint64>(size * count));
}

// libcurl calls this during the transfer, about once a second even when nothing moves. A result
// other than 0 would abort the transfer.
int keepPainted(void* desktop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    static_cast<Desktop*>(desktop)->keepPainted();
    return 0;
}

QString reasonOf(CURLcode result, long reply) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return "není dostupný";
        case CURLE_OPERATION_TIMEDOUT:
            return "neodpovídá";
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CONNECT_ERROR:
            return "nenavázal šifrované spojení";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return "má certifikát, který nelze ověřit";
        case CURLE_LOGIN_DENIED:
            return "odmítl přihlášení";
        default:
            // A last reply of 550 gives "zprávu odmítl (kód 550)". Without a reply the code stays
            // 0, and libcurl's own text is used instead.
            return reply >= kFirstRefusalCode
                       ? QString("zprávu odmítl (kód %1)").arg(reply)
                       : QString("zprávu nepřijal (%1)").arg(curl_easy_strerror(result));
    }
}

class Transfer {
public:
    // The handle is created by the member's initializer, before this body runs.
    Transfer() {
        if (!curl_)
            throw Error(kOperationFailed, "Spojení s poštovním serverem nelze připravit.");
    }

    /// An option that silently failed could leave the connection unprotected.
    template <class Setting>
    void set(CURLoption option, Setting setting) {
        if (const CURLcode result = curl_easy_setopt(curl_.get(), option, setting); result != CURLE_OK)
            throw Error(
                kOperationFailed,
                QString("Spojení s poštovním serverem nelze nastavit (%1).").arg(curl_easy_strerror(result)));
    }

    void run(const QString& host) {
        const CURLcode result = curl_easy_perform(curl_.get());
        if (result == CURLE_OK)
            return;
        long reply = 0;
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &reply);
        throw Error(kOperationFailed, QString("Poštovní server %1 %2.").arg(host, reasonOf(result, reply)),
                    host);
    }

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
};

void aimAt(Transfer& transfer, const SmtpServer& server) {
    using enum SmtpServer::Security;
    QUrl url;
    url.setScheme(server.security == Tls ? "smtps" : "smtp");
    url.setHost(server.host);
    // QUrl leaves the host empty when it cannot accept the name, so this catches malformed names
    // as well as a missing one.
    if (url.host().isEmpty())
        throw Error(kInvalidArgument, "Název poštovního serveru není platný.");
    // libcurl copies text options, so the temporary byte arrays here and below may end with their
    // statements.
    transfer.set(CURLOPT_URL, url.toEncoded().constData());
    // curl_easy_setopt is variadic and reads a long, so an int must be widened first.
    transfer.set(CURLOPT_PORT, long{server.port});
    transfer.set(CURLOPT_PROXY, "");
    transfer.set(CURLOPT_CONNECTTIMEOUT, kSecondsToConnect);
    transfer.set(CURLOPT_SERVER_RESPONSE_TIMEOUT, kSecondsOfSilence);
    // Less than one byte a second for kSecondsOfSilence ends the transfer as timed out, which
    // reasonOf reports as "neodpovídá".
    transfer.set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    transfer.set(CURLOPT_LOW_SPEED_TIME, kSecondsOfSilence);

    // With CURLUSESSL_ALL a server that offers no STARTTLS makes the transfer fail; libcurl does
    // not go on in plain text.
    if (server.security != None)
        transfer.set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (!server.authorityFile.isEmpty())
        transfer.set(CURLOPT_CAINFO, server.authorityFile.toUtf8().constData());
    if (server.user.isEmpty())
        return;
    if (server.security == None)
        throw Error(kInvalidArgument, "Přihlášení k poštovnímu serveru vyžaduje šifrované spojení.");
    transfer.set(CURLOPT_USERNAME, server.user.toUtf8().constData());
    transfer.set(CURLOPT_PASSWORD, server.password.toUtf8().constData());
}

}  // namespace

void deliverMail(const SmtpServer& server, const OutgoingMail& mail, Desktop& desktop) {
    // libcurl keeps only the pointer to this list. Declared before the Transfer, it is also freed
    // after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(nullptr, curl_slist_free_all);
    for (const QByteArray& recipient : mail.recipients)
        recipients.reset(curl_slist_append(recipients.release(), recipient.constData()));
    QBuffer content;
    content.setData(mail.content);
    content.open(QIODevice::ReadOnly);

    Transfer transfer;
    aimAt(transfer, server);
    transfer.set(CURLOPT_MAIL_FROM, mail.sender.constData());
    transfer.set(CURLOPT_MAIL_RCPT, recipients.get());
    transfer.set(CURLOPT_UPLOAD, 1L);
    transfer.set(CURLOPT_READFUNCTION, readContent);
    transfer.set(CURLOPT_READDATA, &content);
    // Without this libcurl reports no progress and keepPainted is not called.
    transfer.set(CURLOPT_NOPROGRESS, 0L);
    transfer.set(CURLOPT_XFERINFOFUNCTION, keepPainted);
    transfer.set(CURLOPT_XFERINFODATA, &desktop);
    transfer.run(server.host);
}

}  // namespace dms
