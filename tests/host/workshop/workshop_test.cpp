#include <QFile>

#include "host/workshop/objects/error_log.h"
#include "platform/tables/transaction.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::HasSubstr;

// Errors as the program's inner code and a form's own procedure raise them.
namespace raised {
// The names of these types and functions matter: an Error remembers the function that built it,
// and the expected texts below contain "DiskFile::read" and "frmformatin.lr_sk0". Renaming one
// changes what is logged or shown.
struct DiskFile {
    static Error read(const QString& path) {
        return Error(kReadFailed, "Tabulku " + path + " nelze přečíst.");
    }
};
struct frmformatin {
    static Error lr_sk0() { return Error(kNameNotFound, "Řádek 3 nelze načíst."); }
};
}  // namespace raised

class StandInHost : public testing::Test, public TestWorkshop {
protected:
    Cursor& openExclusively(const QString& path) {
        return session().open(context().dataPath(path), {.exclusive = true});
    }
    // Without a user the host picks one itself; with a number it starts as that user, even if that
    // user is already at work.
    std::unique_ptr<Workshop> startCopy(std::optional<int> user = {}) {
        return std::make_unique<Workshop>(host().folders(), files(), desktop, clock, user);
    }
};

TEST_F(StandInHost, BuildsTheJobOrderObjectFromOrderVehicleAndCustomer) {
    const InspectionCall fleet = selectOrder(sample::kDiscountOrder);
    EXPECT_EQ(fleet.vin, "XKVTK2D20S0025508");
    EXPECT_EQ(fleet.km, 31900);
    EXPECT_EQ(fleet.jobOrder.czak, sample::kDiscountOrder);
    EXPECT_EQ(fleet.jobOrder.z_firma1, "Rozvoz Čmelák a.s.");
    EXPECT_EQ(fleet.jobOrder.zak_slevavyk, 10);
    // The sample dates move with the clock, so the expected production date is counted from today
    // too.
    EXPECT_EQ(selectOrder(sample::kAssistanceOrder).jobOrder.oVozidla.v_dat_prod, clock.today().addYears(-7));

    row("vozid_ev", {{"v_id", 1}}).remove();
    // An order whose vehicle record is gone still opens, with v_id 0. An unknown order raises an
    // error, and the row selected before it must stay current.
    EXPECT_EQ(selectOrder(sample::kOrdinaryOrder).jobOrder.v_id, 0);
    EXPECT_EQ(errorNumberOf([&] { selectOrder("Z26"); }), kNameNotFound);
    EXPECT_EQ(table("aozak").text("czak"), sample::kOrdinaryOrder);
}

TEST_F(StandInHost, MakesRoomForExclusiveWorkAndReturnsToItsJobOrder) {
    selectOrder(sample::kFiledOrder);
    // The host has to let go of its tables first, or the other session could not open sklad
    // exclusively. While that session holds it, openTables fails; once it is closed, reopening
    // also finds the order chosen at the start.
    host().closeTables();
    DataSession other(session().engine());
    other.open(context().dataPath("sklady\\sklad"), {.exclusive = true});
    EXPECT_EQ(errorNumberOf([&] { host().openTables(); }), kAccessDenied);

    other.close("sklad");
    host().openTables();
    EXPECT_EQ(session().selected()->text("czak"), sample::kFiledOrder);
}

TEST_F(StandInHost, GivesKeysWhileAnImportHoldsAndEmptiesTheCounters) {
    host().closeTables();
    Cursor& counters = openExclusively("zakaznik\\zakaz_id");
    Cursor& customers = openExclusively("zakaznik\\zakaz_ev");
    {
        // Emptying the counters as well as the customers makes numbering begin again at 1 within
        // the transaction. The first key after it is 101 rather than 3, so later keys stay clear
        // of those the import used.
        Transaction transaction(session(), Transaction::Kind::Bulk);
        counters.clear();
        customers.clear();
        for (const int expected : {1, 2}) {
            customers.insert();
            EXPECT_EQ(customers.integer("z_id"), expected);
        }
    }
    customers.insert();
    EXPECT_EQ(customers.integer("z_id"), 101);
}

TEST_F(StandInHost, AKeyIsNotGivenTwiceAndHoldsNobodyUpDuringATransaction) {
    TestWorkshop colleague(folder(), sample::kStorekeeper);
    Cursor& theirs = colleague.session().open(context().dataPath("sklady\\spkarty"));
    // Stays open until the test ends, so the colleague's insert happens in the middle of it. That
    // insert must neither wait for the transaction nor repeat its key: it gets the next number.
    const Transaction transaction(session());
    table("skarty").insert();
    theirs.insert();
    EXPECT_EQ(theirs.integer("id"), table("skarty").integer("id") + 1);
}

TEST_F(StandInHost, ASecondCopyIsASecondUserWithItsOwnFolders) {
    const auto second = startCopy();
    const HostConfiguration& mine = *context().goQV;
    // The fixture already runs as the advisor, so a copy that names no user becomes the
    // storekeeper.
    EXPECT_EQ(second->context().goQV->uzi_id, sample::kStorekeeper);
    EXPECT_NE(second->context().goQV->cfl_appdata, mine.cfl_appdata);
    // Even the same user started twice gets a temporary folder of its own, so the copies do not
    // overwrite each other's files.
    EXPECT_NE(startCopy(sample::kAdvisor)->context().goQV->cfl_temproot, mine.cfl_temproot);
    EXPECT_EQ(errorNumberOf([&] { startCopy(42); }), kNameNotFound);
}

TEST_F(StandInHost, TheApprenticeOnlyReads) {
    TestWorkshop apprentice(folder(), sample::kApprentice);
    const HostConfiguration& restricted = *apprentice.context().goQV;
    EXPECT_EQ(context().goQV->upp_pos(2, 3, 0, 1), Right::Edit);
    EXPECT_TRUE(context().goQV->upp_posQV(220));
    EXPECT_EQ(restricted.upp_pos(2, 1, 0, 1), Right::ReadOnly);
    EXPECT_FALSE(restricted.upp_posQV(220));
    EXPECT_EQ(errorNumberOf([&] { apprentice.host().selectWarehouse(3); }), kNameNotFound);
}

TEST_F(StandInHost, RemembersTheUsersWarehouse) {
    host().selectWarehouse(2);
    // The choice is stored for the user who made it: a new copy for the advisor starts in the
    // chosen warehouse, while the storekeeper still starts in the main one.
    context().goSklad->save_inf();
    EXPECT_EQ(startCopy(sample::kAdvisor)->context().goSklad->znacka_id, 7);
    EXPECT_EQ(startCopy(sample::kStorekeeper)->context().goSklad->sklad_id, sample::kMainWarehouse);
}

TEST_F(StandInHost, TheSettingsFileHoldsOverTheShippedValues) {
    const QString path = host().folders().settingsFile();
    // Sets a single value, so the rate of 21 read below has to come from the shipped settings.
    files().writeAll(path, "[GOQV]\r\nlProvozovny = 1\r\n");
    const auto copy = startCopy();
    EXPECT_TRUE(copy->context().goQV->lProvozovny);
    EXPECT_EQ(copy->context().goQV->ats_dph(1), 21);

    // A word where a number belongs and an unclosed section heading stop the start, each with its
    // own error number.
    for (const auto& [content, number] :
         {std::pair{"[goQV]\nf_id=dva", kTypeMismatch}, {"[goQV\n", kSyntaxError}}) {
        files().writeAll(path, content);
        EXPECT_EQ(errorNumberOf([&] { startCopy(); }), number) << content;
    }
}

TEST_F(StandInHost, PasswordsComeFromAPrivateFileOrTheEnvironmentAndAreNeverQuoted) {
    const QString shared = host().folders().settingsFile();
    const QString own = folder() + "/private.ini";
    // Builds new settings on every call, so each check sees the files and the environment as they
    // are at that moment.
    const auto password = [&] { return HostSettings(files(), shared, own).text("mail/password"); };
    // The environment wins over both files, so a value left in it would hide what the files give.
    qunsetenv("DIDIR214_MAIL_PASSWORD");
    files().writeAll(shared, "[mail]\npassword=sdílené\n[printing]\npdf_user_password=sdílené\n");
    EXPECT_EQ(password(), "");
    const HostSettings read(files(), shared, own);
    EXPECT_EQ(read.text("printing/pdf_user_password"), "");
    // Passwords in the shared file count as absent. The note names the entries so that the user
    // can move them, but must not repeat their values.
    ASSERT_TRUE(read.ignoredSecretsNote());
    EXPECT_THAT(read.ignoredSecretsNote()->text().toStdString(),
                testing::AllOf(HasSubstr("mail/password, printing/pdf_user_password"),
                               testing::Not(HasSubstr("sdílené"))));
    const QString log = host().folders().errorLog();
    const auto mentions = [&] {
        return files().isFile(log) ? files().readAll(log).count("mail/password") : 0;
    };
    const qsizetype before = mentions();
    const auto copy = startCopy();
    copy->settings().text("mail/password");
    EXPECT_EQ(copy->settings().text("mail/password"), "");
    EXPECT_EQ(mentions(), before + 1);  // once for the run, however often it is read

    // Only the first equals sign separates key from value, and a semicolon does not begin a
    // comment, so the password arrives whole.
    files().writeAll(own, "[mail]\npassword=taj=né;1");
    // Readable by the group, the private file is refused with an error rather than passed over;
    // with the owner's rights alone it is read.
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(errorNumberOf(password), kAccessDenied);
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(password(), "taj=né;1");

    qputenv("DIDIR214_MAIL_PASSWORD", "z okoli");
    EXPECT_EQ(password(), "z okoli");
    qunsetenv("DIDIR214_MAIL_PASSWORD");

    // The line has no equals sign and cannot be parsed. The message must not quote it, since it
    // may contain the password.
    files().writeAll(own, "[mail]\npassword tajne");
    EXPECT_THAT(password, testing::ThrowsMessage<Error>(testing::Not(HasSubstr("tajne"))));
}

TEST_F(StandInHost, LogsEveryErrorAndShowsThoseThatAreNotSilenced) {
    ErrorLog goEr(context(), host().folders().errorLog());
    context().goEr = &goEr;
    // log records the error without a message box, whereas report below does both. The line break
    // inside this text must not reach the log, where two errors have to make exactly two lines.
    context().log(Error(kRecordLocked, "Tichá\nchyba"));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(context().goApp->ierror, kRecordLocked);

    const QString table = context().dataPath("sklady/sucty.dbf");
    context().report(raised::DiskFile::read(table), "frmucty");
    const QList<QByteArray> lines = files().readAll(host().folders().errorLog()).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_THAT(lines[0].toStdString(), HasSubstr("PORADCE\tChyba 109"));
    EXPECT_THAT(lines[1].toStdString(), HasSubstr("frmucty, DiskFile::read"));
    // Empties the desktop's list, so that each case below finds its own message and no other.
    desktop.takeTexts();

    // The user reads the form and its procedure, and the table from the data root, never the program's inner
    // functions nor the whole path.
    const struct {
        Error error;
        const char* source;
        const char* shown;
    } cases[] = {
        {raised::DiskFile::read(table), "frmucty",
         "Tabulku sklady/sucty.dbf nelze přečíst.\n\nChyba 1104 (frmucty)"},
        {raised::DiskFile::read(context().dataPath("sklady\\sucty.dbf")), "",
         "Tabulku sklady\\sucty.dbf nelze přečíst.\n\nChyba 1104"},
        {raised::frmformatin::lr_sk0(), "frmformatin",
         "Řádek 3 nelze načíst.\n\nChyba 12 (frmformatin.lr_sk0)"},
        {raised::frmformatin::lr_sk0(), "frmseznam", "Řádek 3 nelze načíst.\n\nChyba 12 (frmseznam)"},
        {raised::frmformatin::lr_sk0(), "", "Řádek 3 nelze načíst.\n\nChyba 12"},
    };
    // The procedure is named only when the source is the form it belongs to: "frmformatin" gives
    // "frmformatin.lr_sk0", while "frmseznam" stands alone and an empty source leaves no brackets
    // at all.
    for (const auto& [error, source, shown] : cases) {
        context().report(error, source);
        EXPECT_THAT(desktop.takeTexts(), testing::ElementsAre(shown));
    }

    // With the log failing, the user must still see the original error, and learn in the same
    // single message that it could not be written down.
    faults().failAt(1);
    context().report(Error(kReadFailed, "Plný disk"));
    const QStringList shown = desktop.takeTexts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].toStdString(),
                testing::AllOf(HasSubstr("Plný disk"), HasSubstr("nepodařilo zapsat")));
}

}  // namespace
}  // namespace dms
