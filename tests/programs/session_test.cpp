/*
 * Covers what happens around a program session: moving table paths to the host's folders,
 * inspecting and closing work areas, scratch tables, shutdown, the timing log and workstation
 * services. The rerooting tests pass a DataEnvironment to fbeot, which rewrites its paths in place
 * and reports whether it got through. The others call a function on the workshop's context and
 * then read its session, files, clock or desktop.
 */
#include "platform/os/paths.h"
#include "programs/session/rerooting.h"
#include "programs/session/session_setup.h"
#include "programs/session/timing_log.h"
#include "programs/session/workstation.h"
#include "programs/tables/scratch_tables.h"
#include "programs/tables/work_areas.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Rerooting : public testing::Test, public TestWorkshop {
protected:
    // Short marks stand in for real folders, so an expected path shows at once which setting
    // replaced its beginning. The disk and the free folder bring their own closing backslash; the
    // two roots do not.
    Rerooting() {
        HostConfiguration& goQV = context().configuration();
        goQV.cfn_dataroot = "R";
        goQV.cfn_dataroot_1 = "Z";
        goQV.cfn_qvdisk = "Q\\";
        goQV.cfn_datafree = "F\\";
        context().variables.goset007 = HostVariables::Module007{"m7"};
    }
};

TEST_F(Rerooting, MovesEachTableToTheHostsFolders) {
    // Columns are database, source and expected path. Without a database the source is moved;
    // otherwise the database is, and the source may decide where: sklady.dbc goes to Sklad_a for
    // _skarty, but keeps its folder for sucty. Letter case does not matter for the match, and
    // paths outside the known folders stay unchanged.
    const std::array<const char*, 3> cases[] = {
        {"", R"(x:\Quorcomm\a.dbf)", R"(Q\Quorcomm\a.dbf)"},
        {"", R"(x:\data\free\servisw\a.dbf)", R"(Q\servisw\a.dbf)"},
        {"", R"(x:\data\free\A.dbf)", R"(F\A.dbf)"},
        {"", R"(X:\DATA\SERVIS\FREE\report_x.dbf)", R"(Q\DATA\SERVIS\FREE\report_x.dbf)"},
        {"", R"(x:\007\free\a.dbf)", R"(R\m7\FREE\a.dbf)"},
        {"", R"(x:\018\Free\a.dbf)", R"(R\018\Free\a.dbf)"},
        {"", R"(x:\jinde\a.dbf)", R"(x:\jinde\a.dbf)"},
        {R"(..\works\data\sklady\sklady.dbc)", "sucty", R"(R\sklady\sklady.dbc)"},
        {R"(..\sklady\sklady.dbc)", "_skarty", R"(R\Sklad_a\Sklad_a.dbc)"},
        {R"(..\stare_a\sklady.dbc)", "_skarty", R"(R\stare_a\sklady.dbc)"},
        {R"(..\servis\ciselnik\ciselnik.dbc)", "mjed", R"(R\Servis\ciselnik\ciselnik.dbc)"},
        {R"(zakazky\zakazky.dbc)", "_aozak", R"(R\Servis\Zakazk_a\Zakazk_a.dbc)"},
        {"garan007.dbc", "g", R"(R\007\garan007.dbc)"},
        {R"(x:\zakaznik\Zakaznik.dbc)", "zakaz_ev", R"(Z\zakaznik\Zakaznik.dbc)"},
        {R"(x:\data\free\cizi.dbc)", "a", R"(x:\data\free\cizi.dbc)"}};
    for (const auto& [database, source, moved] : cases) {
        DataEnvironment environment{{{database, source}}};
        EXPECT_TRUE(fbeot(context(), environment));
        // A non-empty database means that its path was the one to move, so the check picks the
        // same field.
        EXPECT_EQ(*database ? environment.tables[0].database : environment.tables[0].source, moved);
    }
}

TEST_F(Rerooting, StopsAtATableOfAMissingModule) {
    context().variables.goset007.reset();
    DataEnvironment environment{{{"", R"(x:\007\free\a)"}, {"", R"(x:\data\free\b)"}}};
    EXPECT_FALSE(fbeot(context(), environment));
    // The second table would have moved to the free folder, as in the test above. Its old path
    // shows that the work stopped at the first one.
    EXPECT_EQ(environment.tables[1].source, R"(x:\data\free\b)");
}

TEST_F(Rerooting, SetsUpOnlyAPrivateSession) {
    DataEnvironment environment;
    session().settings().formats.decimalPoint = u'.';
    fbeot(context(), environment);
    EXPECT_EQ(session().settings().formats.decimalPoint, u'.');

    // A session of its own gets the Czech formats, while the shared one keeps its decimal point.
    // It is declared before the context that refers to it and so outlives it.
    DataSession own(session().engine());
    Context inOwn = context().in(own);
    fbeot(inOwn, environment);
    EXPECT_EQ(displayText(1.5_d, "@$ 9.99", inOwn.formats()), "1,50 Kč");
}

class Session : public testing::Test, public TestWorkshop {};

TEST_F(Session, LooksAtAndClosesWorkAreas) {
    EXPECT_TRUE(JE_OTEVREN(session(), "Sklad"));
    EXPECT_FALSE(JE_OTEVREN(session(), "sklad "));
    // Area 226 lies beyond those that JE_OTEVREN looks through, so an open table there counts as
    // not open; ZAVRI_DBF still closes it by alias.
    session().open(table("sklad").path(), {.alias = "vysoko", .workArea = 226});
    EXPECT_FALSE(JE_OTEVREN(session(), "vysoko"));

    // Type U lets a field be absent, whereas naming a real type for the missing field makes the
    // check fail.
    EXPECT_TRUE(OK_STRUKTUR(session(), "aozak", {{"czak", 'C'}, {"adatfa", 'D'}, {"neni", 'U'}}));
    EXPECT_FALSE(OK_STRUKTUR(session(), "aozak", {{"czak", 'C'}, {"neni", 'C'}}));

    ZAVRI_DBF(session(), {"neni", "vysoko"});
    EXPECT_FALSE(session().isOpen("vysoko"));
    EXPECT_EQ(session().selectedArea(), 226);
}

TEST_F(Session, MakesScratchTablesAndContainers) {
    session().selectArea(0);
    VYTVOR_TISK_DBF(context()).insert({{"t_ro", "řádek"}});
    // A second call starts the table anew, so the row just inserted is gone.
    EXPECT_EQ(VYTVOR_TISK_DBF(context()).recordCount(), 0);
    EXPECT_EQ(session().selected(), &table("tisk"));

    const QString first = create_tmpdbc(context());
    const QString second = create_tmpdbc(context());
    const QString third = create_tmpdbc(context());
    EXPECT_EQ(first.size(), 8);
    EXPECT_NE(first, second);
    EXPECT_TRUE(files().isFile(temporaryDatabasePath(context(), first)));

    // The unknown name is passed over. Closing the first container must leave the third, made
    // last, as the current one.
    ZAVRI_DBC(session(), {first, "neni"});
    EXPECT_FALSE(session().isDatabaseOpen(first));
    EXPECT_EQ(session().currentDatabase().toUpper(), third);
}

TEST_F(Session, ShutdownEndsTheEventLoopWithOrWithoutAWarehouse) {
    for (CurrentWarehouse* warehouse : {context().goSklad, static_cast<CurrentWarehouse*>(nullptr)}) {
        context().goSklad = warehouse;
        // Queued to run inside the loop, since asking a Qt event loop to quit before exec has
        // started has no effect.
        QTimer::singleShot(0, [&] { UKONCI_PROGRAM(context()); });
        EXPECT_EQ(QCoreApplication::exec(), 0);
    }
}

TEST_F(Session, KeepsTheTimingLogOnlyWhenAsked) {
    ZAPIS_CAS(context(), "nic");
    context().variables.glzapiscasy = true;
    // Two seconds before midnight, so the third step falls on the next day. Its figures must still
    // be 1.25 since the step before and 2.50 in total, not negative.
    clock.start.setTime(QTime(23, 59, 58));
    for (const char* step : {"start", "ceny", "tisk"}) {
        ZAPIS_CAS(context(), step);
        clock.wait(1250ms);
    }
    const auto line = [](const QString& text, const char* times) { return text.leftJustified(70) + times; };
    EXPECT_THAT(decode(files().readAll("casy.txt")).split("\r\n"),
                ElementsAre(line("start", "  0.00     0.00"), line("ceny", "  1.25     1.25"),
                            line("tisk", "  1.25     2.50"), ""));
}

TEST_F(Session, FirstInstanceHoldsAcrossProcessesUntilItsHolderDies) {
    // The folder in the name keeps test runs in different folders from holding each other's
    // instance.
    const QString name = "first " + folder();
    const auto askInChild = [&](bool expected, bool killed) {
        return inAnotherProcess([&] {
            TestWorkshop other(folder(), sample::kStorekeeper);
            ASSERT_EQ(FirstInstance(other.context(), name), expected);
            // Leaves without running destructors, as a killed program would. The claim must end
            // with the process, or the parent could not take it next.
            if (killed)
                std::_Exit(0);
        });
    };
    EXPECT_EQ(askInChild(true, true), 0);
    EXPECT_TRUE(FirstInstance(context(), name));
    EXPECT_EQ(askInChild(false, false), 0);
}

TEST_F(Session, AsksAboutADriveUntilTheUserGivesUp) {
    EXPECT_GT(DiskDrive_Ready(context()), 0);
    // Retry makes the drive be asked for again, hence two messages; Cancel ends the attempts with
    // -1.
    desktop.answers = {Answer::Retry, Answer::Cancel};
    EXPECT_EQ(DiskDrive_Ready(context(), "A"), -1);
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_THAT(desktop.messages[0].text.toStdString(), HasSubstr("A:\\"));

    files().makeFolder("A:");
    EXPECT_GT(DiskDrive_Ready(context(), "a:"), 0);
}

TEST_F(Session, AnAddressCannotAddFieldsToTheMail) {
    EXPECT_GT(StartEmail(context(), "jan@servis.example?bcc=x@y&body=1\nCc: z"), kLastShellError);
    // Characters that could start a header or a second field are percent-encoded, the line break
    // included, so the whole input stays one address.
    EXPECT_THAT(desktop.opened, ElementsAre("mailto:jan@servis.example%3Fbcc%3Dx@y%26body%3D1%0ACc%3A%20z"));
}

TEST_F(Session, Rings) {
    // Three bells come from Chime and one from fbeep, which still rings for a name it does not
    // know.
    Chime(context(), 3);
    fbeep(context(), "neni");
    EXPECT_EQ(desktop.bells, 4);
}

}  // namespace
}  // namespace dms
