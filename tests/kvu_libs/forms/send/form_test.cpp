// The message form and its rules, with a mail component that only takes notes.
#include <QFile>

#include "kvu_libs/forms/send/frmsend_mess.h"
#include "tests/support/table_check.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the factory of mail components. A test steers it through onSend and reads the
// message from last after a send.
class ScriptedMail : public WorkshopSiblings {
public:
    using WorkshopSiblings::WorkshopSiblings;

    std::unique_ptr<send_email> createMail(Context&) override {
        // An empty onSend gives a null component, which the form has to take as a missing module.
        return onSend ? std::make_unique<Component>(*this) : nullptr;
    }

    /// Gives the reason of a refusal. Without it the component is not installed.
    std::function<QString()> onSend = [] { return QString(); };
    MailMessage last;

private:
    struct Component : send_email {
        explicit Component(ScriptedMail& script) : script(script) {}
        int _send() override {
            // The message is noted before onSend runs, so a refused message can be read from last
            // as well.
            script.last = oMessage;
            cErrorMessage = script.onSend();
            // The reason decides the result: an empty one means kSent, while "Plná schránka" gives
            // 0 and stays in cErrorMessage for the form to show.
            return cErrorMessage.isEmpty() ? kSent : 0;
        }
        ScriptedMail& script;
    };
};

class MessageForm : public testing::Test, public TestWorkshop {
protected:
    /// Shows the form, which the steps must close, and gives its outcome.
    int run(const MessageParameters& parameters, const std::function<void(Form&)>& steps) {
        // The steps are registered before showModal, which comes back once they have closed the
        // form. lnReturn is read after that, while the form object still exists.
        const WhenShown shown("frmsend_mess", steps);
        const auto form = createForm<frmsend_mess>(context(), parameters);
        form->showModal();
        return form->lnReturn;
    }
    int pressSend(const MessageParameters& parameters) {
        return run(parameters, [](Form& form) { click(form, "ccmdAction"); });
    }
    // Takes the parameters by value, so setting llTichy leaves the caller's copy alone. The
    // sending is over when createForm returns, and no form is left to show, hence the null
    // pointer.
    void sendSilently(MessageParameters parameters) {
        parameters.llTichy = true;
        EXPECT_EQ(createForm<frmsend_mess>(context(), parameters), nullptr);
    }

    Cursor& archive() { return opened_.use(context().dataPath("free/smsarch.dbf")); }

    /// Gives the folder two levels above the host's data root.
    QString becomeStandalonePayroll() {
        const QString home = folder() + "/mzdy/";
        HostConfiguration& goQV = *context().goQV;
        files().makeFolder(home + "data/firma");
        // The archive is moved, not just copied: with the original gone, an archive can be found
        // in the payroll folder and not at the old place.
        copyTable(files(), context().dataPath("free/smsarch.dbf"), home + "smsarch.dbf");
        removeTable(files(), context().dataPath("free/smsarch.dbf"));
        goQV.apl_id = HostConfiguration::kPayrollApplication;
        goQV.cfn_dataroot = home + "data/firma/";
        // An empty system root and user number 0 are the starting state from which the form has to
        // prepare the host. The user number is later expected to come from gn_id.
        goQV.cfn_systemroot.clear();
        goQV.uzi_id = 0;
        context().variables.loIni = {false, " mzdy@firma.example ", "Pekařství Klásky", 12345678,
                                     "CZ12345678"};
        // The trailing blanks, like those around the address in loIni, must be trimmed before use,
        // or the folder and the sender would come out wrong.
        context().variables.ini_datasp = home + "  ";
        context().variables.gn_id = 7;
        return home;
    }

    ScriptedMail& mail = replaceSiblings<ScriptedMail>();
    // The blanks around the contact and the text are deliberate input: the sent message is
    // expected without them.
    const MessageParameters email{.lcKontakt = " jana@posta.example", .lcText = " Dobrý den "};

private:
    OpenTables opened_{session()};
};

TEST_F(MessageForm, ChecksMobileNumbers) {
    // Most faults are two texts joined by a blank, a common opening and the particular reason. A
    // blank number is the exception and gets its own text alone.
    const auto fault = [&](const char* key) {
        return context().text("10630929") + ' ' + context().text(key);
    };
    // Blanks inside a number do not count. "600 000 10" has eight digits and is refused with
    // 10630930, "600000101" has nine and passes, and "+420 600 000 1012" has thirteen and is
    // refused with 10630939. An empty result means the number is accepted.
    const std::pair<QString, QString> cases[] = {
        {"  ", context().text("10630933")},
        {"600 000 10", fault("10630930")},
        {"600000101", ""},
        {" +420 600 000 101 ", ""},
        {"+420 600 000 1012", fault("10630939")},
        {"004206000001", ""},
        {"60000010x", ""},
        {"x60000010", fault("10630934")},
        {"+000000000x1", fault("10630934")},
        {"jana@posta.example", fault("10630934")},
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(kontrolamobilu(context(), number), expected) << number.toStdString();
}

// The contact starts as an e-mail address, so switching to SMS shows the fault label at once and
// leaves the history button visible but disabled. The button follows the validity of the number: a
// good one enables it, and emptying the field disables it again.
TEST_F(MessageForm, FollowsTheContactAndTheChosenMode) {
    EXPECT_EQ(0, run(email, [&](Form& form) {
                  const auto& check = member<Label>(form, "lblMessage");
                  const QWidget& history = member(form, "ccmdHistory");
                  EXPECT_FALSE(history.isVisible() || check.isVisible());

                  choose(member(form, "opgTyp"), "SMS");
                  EXPECT_TRUE(history.isVisible() && check.isVisible());
                  EXPECT_FALSE(history.isEnabled());
                  enterText(form, "txtKontakt", "600 000 101");
                  EXPECT_FALSE(check.isVisible());
                  EXPECT_TRUE(history.isEnabled());
                  member<TextBox>(form, "txtKontakt").selectAll();
                  pressKey(Qt::Key_Delete);
                  EXPECT_EQ(check.text(), context().text("10630933"));
                  EXPECT_FALSE(history.isEnabled());
                  pressKey(Qt::Key_Escape);
              }));
    EXPECT_THAT(desktop.takeTexts(), IsEmpty());

    MessageParameters fixed = email;
    // Fixing the mode to SMS hides the choice but does not skip the check of the contact. The
    // address is refused as a number, and the form closes with 0.
    fixed.lnSendZpus = MessageParameters::kSms;
    EXPECT_EQ(0, run(fixed, [](Form& form) {
                  EXPECT_FALSE(member(form, "opgTyp").isVisible());
                  click(form, "ccmdAction");
              }));
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Zprávu nelze odeslat!\n\nZvolené číslo není platné."));
}

TEST_F(MessageForm, ShowsSentMessagesInTheHistoryNewestFirst) {
    archive().insert(
        {{"sms_cmob", "700000001"}, {"uzi_id", 99}, {"sms_tode", clock.now()}, {"sms_text", "Stará"}});
    archive().insert({{"sms_cmob", "700000001"}, {"sms_text", "Smazaná"}});
    // remove acts on the current record, here the row just inserted, so "Smazaná" must not turn up
    // in the history.
    archive().remove();
    archive().insert({{"sms_cmob", "700000002"}, {"sms_text", "Cizí"}});
    // In the index another number lies between this one and the rows above.
    archive().insert(
        {{"sms_cmob", "+420700000001"}, {"sms_tode", clock.now()}, {"sms_text", "S předvolbou"}});
    archive().insert({{"sms_cmob", "+420700000009"}, {"sms_text", "Cizí s předvolbou"}});
    // Five hours separate the prepared rows at 09:30 from the message sent next at 14:30, which
    // must therefore come first. The two rows of 09:30 share one time and are expected with the
    // bare number before the prefixed one.
    clock.wait(std::chrono::hours(5));
    // The number is typed with blanks but has to match 700000001 and +420700000001. The %1 must
    // appear in the history as written, which fails if the text goes through another round of
    // placeholder replacement.
    const MessageParameters sms{.lcKontakt = "700 000 001", .lcText = "Vůz je hotový %1"};
    EXPECT_EQ(pressSend(sms), 1);

    run(sms, [](Form& form) {
        click(form, "ccmdHistory");
        EXPECT_EQ(member<EditBox>(form, "edtHistory").toPlainText(),
                  "16.03.2026 14:30:00\nUživatel: Alena Jeřabinová\n\nText zprávy: \nVůz je hotový %1\n\n\n"
                  "16.03.2026 09:30:00\nUživatel: Neznámý uživatel\n\nText zprávy: \nStará\n\n\n"
                  "16.03.2026 09:30:00\nUživatel: Neznámý uživatel\n\nText zprávy: \nS předvolbou\n\n\n");
        EXPECT_FALSE(member(form, "edtText").isVisible() || member(form, "ccmdAction").isEnabled());
        // The history button is a toggle. While the history is shown the text is hidden and
        // sending is disabled, and a second click brings both back.
        click(form, "ccmdHistory");
        EXPECT_TRUE(member(form, "edtText").isVisible() && member(form, "ccmdAction").isEnabled());

        click(form, "ccmdHistory");
        // Changing to e-mail while the history is open must also close it, since the history
        // belongs to the SMS mode.
        choose(member(form, "opgTyp"), "E-mail");
        EXPECT_TRUE(member(form, "edtText").isVisible() && member(form, "ccmdAction").isEnabled());
        click(form, "ccmdStorno");
    });
}

TEST_F(MessageForm, HandsOnlyACompleteSmsToTheHost) {
    std::vector<SmsRequest> requests;
    context().goQV->Poslisms = [&](SmsRequest& request) { requests.push_back(request); };
    // Blanks and line ends count as no text. This attempt gives the one message and no request,
    // while the complete SMS after it goes out without a message.
    sendSilently({.lcKontakt = "600 000 101", .lcText = " \r\n"});
    sendSilently({.lcKontakt = "600 000 101", .lcText = "Hotovo"});
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Není vyplněn text zprávy.\nZpráva nebyla odeslána!"));
    EXPECT_THAT(requests, ElementsAre(testing::FieldsAre("600 000 101", "Hotovo", 1)));

    // With no function from the host to hand the SMS to, the form ends with 0 and exactly one
    // error is recorded.
    context().goQV->Poslisms = nullptr;
    EXPECT_EQ(pressSend({.lcKontakt = "600000101", .lcText = "Hotovo"}), 0);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(MessageForm, ReportsHowAnEmailWent) {
    // The value set here is expected again as the last field of the message, which shows that the
    // host's proxy setting reaches the component.
    context().goQV->o_Proxy = {2};
    EXPECT_EQ(pressSend(email), 1);
    EXPECT_THAT(mail.last, testing::FieldsAre("", "jana@posta.example", "", "Oznámení o rezervaci zboží", "",
                                              "Dobrý den", 0, "Servis", 2));
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Vaše zpráva byla odeslána!"));

    mail.onSend = [] { return "Plná schránka"; };
    EXPECT_EQ(pressSend(email), 0);
    sendSilently(email);
    // The same refusal is expected twice, once from the form and once from the silent send: silent
    // mode still reports a failure.
    const QString refusal = "Vaše zpráva nebyla odeslána!\n\nChyba: Plná schránka";
    EXPECT_THAT(desktop.takeTexts(), ElementsAre(refusal, refusal));

    mail.onSend = nullptr;
    EXPECT_EQ(pressSend(email), 0);
    EXPECT_THAT(desktop.takeTexts(),
                ElementsAre("Vaši zprávu nelse odeslat! Chybí modul ..\\Commons\\Comm_000.exe"));
}

TEST_F(MessageForm, GivesAStandalonePayrollHostASystemFolder) {
    const QString home = becomeStandalonePayroll();
    HostConfiguration& goQV = *context().goQV;
    const QString dataRoot = goQV.cfn_dataroot;
    context().variables.glVyvoj = true;
    // This runs inside _send, so it sees the data path as it is during sending. At that moment
    // data/firma must be found beneath it, yet cfn_dataroot has its old value again once the
    // attempt is over, whether it failed or not.
    mail.onSend = [&] {
        EXPECT_TRUE(files().isFolder(context().dataPath("data/firma")));
        return QString();
    };

    // An attempt that fails half way must not pass for the finished folder.
    const QString obstacle = home + "system.new/SYSFMA_D.dbf";
    // A folder with the name of a table file blocks the creation of that file. The attempt then
    // breaks off inside system.new, and no folder named system may exist afterwards.
    files().makeFolder(obstacle);
    sendSilently(email);
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(goQV.cfn_dataroot, dataRoot);
    EXPECT_FALSE(files().isFolder(home + "system"));
    files().removeFolder(obstacle);

    // With the obstacle gone the same call must succeed, in spite of what the first attempt left
    // in system.new.
    sendSilently(email);
    // Joins two fields in one comparison: the trimmed address from loIni and the group "Mzdy".
    EXPECT_EQ(mail.last.cSender + mail.last.cSkupina, "mzdy@firma.exampleMzdy");
    EXPECT_EQ(goQV.cfn_dataroot, dataRoot);
    EXPECT_EQ(goQV.uzi_id, 7);
    EXPECT_TRUE(goQV.lDevMode);
    EXPECT_TRUE(files().isFile(goQV.cfn_systemroot + "system.dbc"));
    EXPECT_TRUE(files().isFolder(home + "system/service/pelmark/requests"));
    EXPECT_EQ(faultsOfTablesIn(home + "system"), "");

    const QString container = home + "system/system.dbc";
    const Cursor& firms = session().openFrom(container, "SYSFMA_D");
    // The new firm table holds a single row, filled with the name and number from loIni.
    EXPECT_EQ(firms.recordCount(), 1);
    EXPECT_EQ(firms.text("f_nazev") + firms.text("f_ico"), "Pekařství Klásky  12345678");
    EXPECT_TRUE(session().openFrom(container, "SYSFKO_D").structure().has("fk_prijmeni"));
    EXPECT_TRUE(session().openFrom(container, "SYSFTS_D").hasTag("fk_id"));
}

TEST_F(MessageForm, PurgesOldRequestsWhenItGoes) {
    const QString requests = context().goQV->cfn_systemroot + "service/pelmark/requests/";
    files().makeFolder(requests);
    // The limit lies between these two ages: a file of 30 days stays and one of 31 days goes. Each
    // file is named after its age, so the name that is left tells which one survived.
    for (const int age : {30, 31}) {
        QFile file(requests + QString::number(age));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Qt sets a file time on an open file only. The age is counted from the test clock, so it
        // holds only if the form measures by that clock too.
        file.setFileTime(clock.now().addDays(-age), QFile::FileModificationTime);
    }
    run(email, [](Form& form) { click(form, "ccmdStorno"); });
    EXPECT_THAT(files().files(requests), ElementsAre("30"));
}

}  // namespace
}  // namespace dms
