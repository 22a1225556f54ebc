// Sending from the print dialog, and e-mail all the way to a real SMTP server.
#include <QJsonDocument>
#include <QProcess>

#include "kvu_libs/forms/print/print_call.h"
#include "platform/reports/definition/report_table.h"
#include "platform/reports/definition/report_text.h"
#include "platform/tables/guards.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs a small SMTP server as a child process and gives each test the means to reach it. The
// server leaves what it received in inbox, where takeMail and the tests read it.
class Mail : public testing::Test, public TestWorkshop {
protected:
    // The server is stopped in the body, while server_ and inbox still exist; the members are
    // destroyed after it.
    ~Mail() override { stopServer(); }

    void startServer(const QString& security = "none") {
        // One process object serves all servers of a test, so a running one must end before the
        // next start. With none running the wait returns at once.
        stopServer();
        server_.start("/usr/bin/python3",
                      {sourcePath("tests/kvu_libs/forms/send/smtp_server.py"), inbox.path(), security});
        // The first line the server prints is its port, so the settings below can be written only
        // after it has arrived. A failed ASSERT leaves this method alone, not the test that called
        // it.
        while (!server_.canReadLine())
            ASSERT_TRUE(server_.waitForReadyRead(120'000)) << server_.readAllStandardError().toStdString();
        set("port", server_.readLine().trimmed());
        set("server", "127.0.0.1");
        set("security", security);
        set("sender", "Dílna Jeřábek <servis@dilna.example>");
    }
    void stopServer() {
        // Closing the standard input is the sign for the server to end; it is not killed here.
        server_.closeWriteChannel();
        server_.waitForFinished();
    }
    void set(const QString& key, const QString& value) { host().settings().set("mail/" + key, value); }

    /// The mail that has arrived since the last call; empty when none has.
    QMap<QString, QString> takeMail() {
        QMap<QString, QString> mail;
        if (const QString path = inbox / "mail.json"; files().isFile(path)) {
            const QVariantMap seen = QJsonDocument::fromJson(files().readAll(path)).toVariant().toMap();
            for (const QString& key : seen.keys())
                mail[key] = seen[key].toString();
            // Removing the file is what makes a second call give an empty map. The attachment file
            // is not touched and can be read afterwards.
            files().remove(path);
        }
        return mail;
    }

    /// The component's reason; empty when the mail went.
    QString send(const MailMessage& message = {.cRecipient = "jana@posta.example"}) {
        const auto mail = context().siblings.createMail(context());
        mail->oMessage = message;
        const int result = mail->_send();
        // Holds for each message sent through here: the result is kSent exactly when there is no
        // reason, so the callers need to look at the reason alone.
        EXPECT_EQ(result == send_email::kSent, mail->cErrorMessage.isEmpty());
        return mail->cErrorMessage;
    }

    PrintParameters invoice() {
        session().createCursor("polozky", Structure::parse("nazev C(20)")).insert({{"nazev", "Těsnění"}});
        // The report takes its rows from the selected table. It prints one field of one row, so
        // the text of the finished PDF is just "Těsnění".
        session().select("polozky");
        writeReport(session(), "reports/faktura.frx",
                    parseReportText("faktura", "paper A4\nmargin 15\ndetail 10\n  field 0 0 80 5 : nazev\n"));
        PrintParameters call;
        call.lcReport = "faktura";
        call.llSend = true;
        call.lcEmail = "jana@posta.example";
        // Long and full of accents: encoded for a mail header it does not fit into one encoded
        // word, so the subject has to be split and joined again without loss.
        call.lcHeader = "Příliš žluťoučký kůň úpěl ďábelské ódy nad fakturou č. 260101";
        return call;
    }

    TempFolder inbox;

private:
    QProcess server_;
};

TEST_F(Mail, ThePrintDialogSendsItsPdfThroughTheMessageForm) {
    startServer();
    PrintParameters call = invoice();
    const WhenShown dialog("prn_set", [](Form& form) {
        // The inner steps must be registered before the click, because the click opens the message
        // form and waits for it.
        const WhenShown message("frmsend_mess", [](Form& inner) {
            enterText(inner, "edtText", "Posíláme fakturu.");
            click(inner, "ccmdAction");
        });
        click(form, "ccmdSend");
        form.release();
    });
    // Sending the document counts as printing it in the dialog's outcome.
    EXPECT_EQ(runPrintDialog(context(), call), kPrinted);

    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Vaše zpráva byla odeslána!"));
    auto mail = takeMail();
    EXPECT_EQ(mail["envelope"], "servis@dilna.example jana@posta.example");
    EXPECT_EQ(mail["from"], "Dílna Jeřábek <servis@dilna.example>");
    EXPECT_EQ(mail["subject"], call.lcHeader);
    EXPECT_EQ(mail["body"], "Posíláme fakturu.");
    EXPECT_EQ(mail["attachment"], "faktura.pdf application/pdf");
    EXPECT_EQ(runProgram("pdftotext", {inbox / "attachment", "-"}).trimmed(), "Těsnění");
}

TEST_F(Mail, SendingAtOnceAsksOnlyWhileTheHostSaysSoAndNeverSendsAnOldPdf) {
    startServer();
    PrintParameters call = invoice();
    call.lnZpus = PrintParameters::kSendAtOnce;
    call.lcSender = "ucetni@dilna.example";
    call.lcPassw = "260101";
    runPrintDialog(context(), call);
    // The caller's own sender takes the place of the one in the settings.
    EXPECT_EQ(takeMail()["from"], call.lcSender);
    // The password of the call protects the PDF, so pdftotext has to be given it to read the text.
    EXPECT_EQ(runProgram("pdftotext", {"-upw", "260101", inbox / "attachment", "-"}).trimmed(), "Těsnění");
    EXPECT_FALSE(context().variables.glSend.has_value());

    // A false here makes the next run show the message form, and Escape sends nothing. The run
    // after that sends without asking again.
    context().variables.glSend = false;
    {
        const WhenShown message("frmsend_mess", [](Form&) { pressKey(Qt::Key_Escape); });
        runPrintDialog(context(), call);
    }
    EXPECT_THAT(takeMail(), IsEmpty());
    runPrintDialog(context(), call);
    EXPECT_EQ(takeMail()["body"], call.lcHeader);
    EXPECT_THAT(desktop.takeTexts(), IsEmpty());

    // Holds the PDF of the earlier runs open exclusively until the test ends, so a new one cannot
    // be written over it. The run must then fail with an error and not send the file that is lying
    // there.
    const auto viewer = files().open(context().userFolder() + "faktura.pdf", {.exclusive = true});
    EXPECT_EQ(runPrintDialog(context(), call), kNothingPrinted);
    EXPECT_THAT(takeMail(), IsEmpty());
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Mail, ReachesEveryRecipientWithItsTextAndFileIntact) {
    startServer();
    QByteArray bytes;
    // As 7 and 256 have no common factor, the bytes run through all 256 values in each stretch of
    // 256, zero and line ends included. A transfer that treats the file as text would change them.
    for (int i = 0; i < 300'000; ++i)
        bytes += static_cast<char>(i * 7);
    files().writeAll("Účet \"7\".pdf", bytes);
    // The body holds a line with a single dot, which in SMTP ends the message unless it is doubled
    // on the way. Its mixed line ends are expected back as \r\n. The second address has a name and
    // an accented domain, and its domain travels in the xn-- form.
    EXPECT_EQ(send({.cRecipient = "a@posta.example; Žofie <b@háčky.example>",
                    .cCopy = "c@posta.example",
                    .cAttachment = "Účet \"7\".pdf",
                    .cBody = "První\n.\r\nTřetí"}),
              "");

    auto mail = takeMail();
    // The envelope lists the sender, then the recipients and the copy together.
    EXPECT_EQ(mail["envelope"],
              "servis@dilna.example a@posta.example b@xn--hky-ela4t.example c@posta.example");
    EXPECT_EQ(mail["cc"], "c@posta.example");
    EXPECT_EQ(mail["body"], "První\r\n.\r\nTřetí");
    EXPECT_EQ(mail["attachment"], "Účet \"7\".pdf application/pdf");
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing 300,000 bytes.
    EXPECT_TRUE(files().readAll(inbox / "attachment") == bytes);
}

TEST_F(Mail, SaysWhyNothingWasSent) {
    EXPECT_TRUE(send().startsWith("Není nastaven poštovní server"));

    startServer();
    const QString jana = "jana@posta.example";
    // A line end in an address or a subject would start a new command or header, and a ">" would
    // end the address early, so these are refused before anything is sent. The last case gets as
    // far as the server, whose code 550 must appear in the reason.
    const std::pair<MailMessage, QString> cases[] = {
        {{.cRecipient = jana + "\r\nRCPT TO:<x@y.example>"}, "konec řádku"},
        {{.cRecipient = jana, .cCopy = jana + '\n'}, "konec řádku"},
        {{.cSender = jana + '\r', .cRecipient = jana}, "konec řádku"},
        {{.cRecipient = jana, .cSubject = "Faktura\nBcc: x@y.example"}, "konec řádku"},
        {{.cRecipient = jana + "> NOTIFY=NEVER"}, "není platná"},
        {{.cRecipient = "600000101"}, "není platná"},
        {{.cCopy = jana}, "adresa příjemce"},
        {{.cRecipient = jana, .cAttachment = "chybi.pdf"}, "chybi.pdf"},
        {{.cRecipient = jana, .cCopy = "nikdo@posta.example"}, "odmítl (kód 550)"},
    };
    for (const auto& [message, reason] : cases) {
        const QString given = send(message);
        EXPECT_TRUE(given.contains(reason)) << reason.toStdString() << ": " << given.toStdString();
    }
    // Covers the last case too: one refused copy keeps the message from the valid recipient as
    // well.
    EXPECT_THAT(takeMail(), IsEmpty());

    stopServer();
    EXPECT_EQ(send(), "Poštovní server 127.0.0.1 není dostupný.");
}

TEST_F(Mail, LogsInOnlyToAServerWhoseCertificateItHasVerified) {
    set("user", "servis");
    startServer();
    // With a user name set and no encryption the component must give up before it sends the
    // password.
    EXPECT_EQ(send(), "Přihlášení k poštovnímu serveru vyžaduje šifrované spojení.");
    set("security", "starttls");
    // The server still runs without encryption. The component must report that and not fall back
    // to a plain connection.
    EXPECT_EQ(send(), "Poštovní server 127.0.0.1 nenavázal šifrované spojení.");

    for (const char* security : {"starttls", "tls"}) {
        SCOPED_TRACE(security);
        startServer(security);
        set("ca_file", "");
        set("password", "chybné");
        // The password is wrong as well, but the certificate is the reason given, so it is checked
        // before any login.
        EXPECT_EQ(send(), "Poštovní server 127.0.0.1 má certifikát, který nelze ověřit.");
        set("ca_file", inbox / "certificate.pem");
        // The certificate is now accepted, so the wrong password is what remains, and the reason
        // changes accordingly.
        EXPECT_EQ(send(), "Poštovní server 127.0.0.1 odmítl přihlášení.");
        EXPECT_THAT(takeMail(), IsEmpty());
        set("password", "tajné");
        EXPECT_EQ(send(), "");
        EXPECT_EQ(takeMail()["login"], "yes");
    }
}

TEST_F(Mail, ACallerThatKnowsOnlyAPhoneNumberSendsAnSms) {
    PrintParameters call = invoice();
    call.lcEmail.clear();
    call.lcTelefon = "600 000 102";
    call.lnZpus = PrintParameters::kSendAtOnce;
    // No server is started here; the message goes out as an SMS and leaves its trace in the
    // archive.
    EXPECT_EQ(runPrintDialog(context(), call), kPrinted);

    OpenTables tables(session());
    const Cursor& archive = tables.use(context().dataPath("free/smsarch.dbf"), {.readOnly = true});
    // Stays without a value when no row matches, which tells a missing SMS from one with an empty
    // text.
    std::optional<QString> sent;
    archive.forEach([&](const Row& row) {
        // The number is stored without the blanks it was given with.
        if (row.text("sms_cmob") == "600000102")
            sent = row.text("sms_text");
    });
    EXPECT_EQ(sent, call.lcHeader);
}

}  // namespace
}  // namespace dms
