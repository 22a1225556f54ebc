/*
 * Drives the import window as a user would: choose a kind of data, load its source into a grid,
 * then transfer the rows to the target tables. A load enables the transfer; choosing another kind
 * or file disables it again. Answers are queued in desktop.answers before a click, and the texts
 * that came up are collected in shown, where the closing box tells a finished run from a refused,
 * failed or stopped one. A load answered with No is a trial of at most 100 rows, with Yes a full
 * one.
 */
#include <QApplication>
#include <QTimer>

#include "platform/suite/interrupted_work.h"
#include "platform/widgets/controls/choices.h"
#include "servisw/forms/import/window/frmformatin.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using namespace testing;

MATCHER_P(Mentions, part, "") {
    return arg.contains(part);
}

class ImportForm : public Test, public TestWorkshop {
protected:
    void SetUp() override {
        // A transfer fails while its target table is in use, so the host must let go of its tables
        // before the form starts.
        host().closeTables();
        form = createForm<frmformatin>(context());
        ASSERT_TRUE(form);
        showWindow(*form);
    }

    bool enabled(const QString& name) { return member(*form, name).isEnabled(); }
    Grid& loadedRows() { return member<Grid>(*form, "Cgrid"); }
    void showTab(int number) { clickPage(member(*form, "pgfImport"), number); }
    void chooseKind(const QString& caption) {
        showTab(1);
        choose(member(*form, "opgZpus"), caption);
    }

    /// Presses the button, answers its question and tells whether the closing box followed.
    bool endsWell(const QString& button, Answer answer) {
        // The list is replaced, not extended, so an answer left over from an earlier click cannot
        // slip into this one.
        desktop.answers = {answer};
        click(*form, button);
        return closingBox().has_value();
    }
    /// Takes what was shown into `shown`, and gives the text of the closing box among it.
    std::optional<QString> closingBox() {
        shown = desktop.takeTexts();
        return closingBoxShown();
    }
    // Reads `shown` without taking anything from the desktop, so it still finds the box after
    // endsWell has emptied the desktop's texts.
    std::optional<QString> closingBoxShown() {
        // Only the beginning is compared, because a closing box may go on with notes, such as the
        // number of records left out.
        const auto box = std::ranges::find_if(
            shown, [&](const QString& text) { return text.startsWith(context().text("KVU10102")); });
        return box == shown.end() ? std::nullopt : std::optional(*box);
    }

    /// Customers of a source of 150 records, of which the 2nd and the 5th lack a name; only the name is
    /// mapped.
    void useLargeCustomerSource() {
        // The append after the loop adds a 151st record that is blank in both fields. Three
        // records therefore lack a name, and a full load gives 151 - 3 = 148 rows.
        runPython(
            "import dbf, sys\n"
            "t = dbf.Table(sys.argv[1], 'jmeno C(20); ico C(8)', dbf_type='db3')\n"
            "t.open(dbf.READ_WRITE)\n"
            "for n in range(150): t.append(('' if n in (1, 4) else 'Firma %d' % n, str(n)))\n"
            "t.append(('', ''))\n"
            "t.close()\n",
            {source / "velky.dbf"});
        Cursor& mapping = session().open(context().dataPath("import\\ukazka\\zk_tmp"));
        for (mapping.first(); !mapping.atEnd(); mapping.next())
            mapping.set("ccolumn", mapping.text("cfield") == "Z_HLEDAT" ? "jmeno" : "");
        // Closed before the kind is chosen, so that the test's session does not keep the mapping
        // table open beside the form.
        session().close("zk_tmp");
        chooseKind("Zákazníci");
        enterText(*form, "txtZdroj", source / "velky.dbf");
    }
    int customers() {
        // The reader and its open table go when the function returns; a table left open here would
        // make the next transfer fail.
        DataSession reader(session().engine());
        return reader.open(context().dataPath("zakaznik\\zakaz_ev")).recordCount();
    }
    /// Types `script` into the editor of the settings tab and runs it.
    void runScript(const QString& script) {
        showTab(2);
        {
            // The editor comes up inside the click on cmdEdit, so its handler must exist before
            // that click, and the block ends it straight afterwards. Leaving by cmdStorno does not
            // discard the script, which cmdAction then runs.
            const WhenShown editor("frmSkript", [&](Form& window) {
                enterText(window, "edtSkript", script);
                click(window, "cmdStorno");
            });
            click(*form, "cmdEdit");
        }
        click(*form, "cmdAction");
    }
    /// Does `action` during the next run of the form, as soon as the run looks after its window.
    void duringRun(std::function<void()> action) {
        // The click that starts a run returns only when the run is over, so the action must come
        // from a timer that fires while the run processes events. As a child of the form, the
        // timer cannot outlive it.
        auto* watch = new QTimer(form.get());
        QObject::connect(watch, &QTimer::timeout, watch, [this, watch, action = std::move(action)] {
            // Ticks that come before the progress panel is visible are passed over, as the run has
            // not begun yet.
            if (!member(*form, "cntPrubeh").isVisible())
                return;
            // Stopped before the action, which can process events itself and would otherwise be
            // entered again. The timer is deleted later because this code runs inside its own
            // signal.
            watch->stop();
            watch->deleteLater();
            action();
        });
        watch->start(0);
    }

    FormPtr<frmformatin> form;
    QStringList shown;
    TempFolder source;
};

TEST_F(ImportForm, StockCardsNeedALoadAndAWarehouseAndStruckRowsStayOut) {
    EXPECT_TRUE(endsWell("cmdLoad", Answer::Cancel)) << "the closing box follows whatever the answer";
    EXPECT_FALSE(enabled("cmdPrevod"));
    ASSERT_TRUE(endsWell("cmdLoad", Answer::Yes));
    clickCell(loadedRows(), 2, 1);
    pressKey(Qt::Key_Delete);
    EXPECT_THAT(columnTexts(loadedRows(), 2),
                ElementsAre("ST100210", "KA300050", "PO400015", "RE500900", "KV1102001"));

    EXPECT_FALSE(endsWell("cmdPrevod", Answer::Yes));
    // The refused transfer moves the focus to the missing warehouse, so the arrow key below goes
    // straight to that list and picks one.
    EXPECT_TRUE(member(*form, "cmbSkl").hasFocus());
    pressKey(Qt::Key_Down);
    ASSERT_TRUE(endsWell("cmdPrevod", Answer::Yes));
    EXPECT_EQ(form->lnReturn, 1);
    // The test's session keeps this table open from here on, which is what makes the next transfer
    // fail.
    EXPECT_EQ(session().open(context().dataPath("sklady\\spkarty")).recordCount(), 4);

    EXPECT_FALSE(endsWell("cmdPrevod", Answer::Yes)) << "the table is in use now";
    EXPECT_THAT(takeErrors(), SizeIs(1));
    // A failed run sets the result back to 0 and does not leave the 1 of the earlier success.
    EXPECT_EQ(form->lnReturn, 0);
    EXPECT_FALSE(member(*form, "cntPrubeh").isVisible());
}

TEST_F(ImportForm, EveryOtherKindOfTheSampleSourceImportsAtOnce) {
    for (const char* kind : {"Zákazníci", "Vozidla", "Ceník"}) {
        chooseKind(kind);
        EXPECT_EQ(rowCount(loadedRows()), 0);
        EXPECT_FALSE(enabled("cmdPrevod"));
        // The trial load is enough here, since the sample has fewer rows than the limit of 100.
        ASSERT_TRUE(endsWell("cmdLoad", Answer::No));
        EXPECT_TRUE(endsWell("cmdPrevod", Answer::Yes)) << kind;
    }
    // The test has picked no price list, so the form must have chosen one itself, unlike the
    // warehouse of the stock cards.
    EXPECT_EQ(member<ComboBox>(*form, "cmbCe").value(), Value("CEN_010"));
    EXPECT_TRUE(
        session().open(context().dataPath("servis\\ceniky\\cen_010")).find({{"sjkpov", "KV8100030"}}));
    EXPECT_EQ(session().open(context().dataPath("vozidla\\vozid_ev")).integer("v_z_id"), 1);
    EXPECT_FALSE(endsWell("cmdPrevod", Answer::No));
    // Declining the question starts no run, so the 1 of the last transfer stays.
    EXPECT_EQ(form->lnReturn, 1);

    chooseKind("Ceník");
    EXPECT_EQ(rowCount(loadedRows()), 0) << "the same kind starts anew too";
}

TEST_F(ImportForm, ATrialTransfersOnlyItsRowsAndSaysSoAndKeylessRecordsAreCounted) {
    useLargeCustomerSource();
    ASSERT_TRUE(endsWell("cmdLoad", Answer::No));
    EXPECT_EQ(rowCount(loadedRows()), 100);
    // Only the 2nd and the 5th record are counted: with those two left out, 100 rows are reached
    // at record 102, and the blank 151st is not read.
    EXPECT_THAT(*closingBoxShown(), Mentions("bez položky „Název firmy“: 2."));

    desktop.answers = {Answer::Yes};
    click(*form, "cmdPrevod");
    ASSERT_EQ(closingBox(), std::optional(context().text("KVU10102") + "\n\n" +
                                          "Převedeno bylo jen 100 řádků zkušebního načtení.\n\n" +
                                          "Vynecháno záznamů zdroje bez položky „Název firmy“: 2."));
    EXPECT_THAT(shown.first(), Mentions("Převede se pouze 100 řádků; soubor má 151 záznamů."))
        << "the question says it before the register is emptied";
    EXPECT_EQ(customers(), 100);

    ASSERT_TRUE(endsWell("cmdLoad", Answer::Yes));
    EXPECT_THAT(*closingBoxShown(), Mentions("bez položky „Název firmy“: 3."));
    ASSERT_TRUE(endsWell("cmdPrevod", Answer::Yes));
    EXPECT_THAT(shown, Not(Contains(Mentions("zkouš"))));
    // These are the 151 records less the three without a name. The trial's 100 customers have been
    // replaced, or there would be 248.
    EXPECT_EQ(customers(), 148);
}

TEST_F(ImportForm, EscapeOrCloseDuringARunAsksAndStopsItLeavingTheTargetsAsTheyWere) {
    useLargeCustomerSource();
    const int before = customers();
    // The first answer starts the full load, the second declines to stop it.
    desktop.answers = {Answer::Yes, Answer::No};
    std::optional<Qt::CursorShape> cursorDuringRun;
    duringRun([&] {
        // Without a busy cursor the pointer is null and is noted as an arrow, so an empty
        // cursorDuringRun can only mean that the action did not run.
        const QCursor* cursor = QApplication::overrideCursor();
        cursorDuringRun = cursor ? cursor->shape() : Qt::ArrowCursor;
        pressKey(Qt::Key_Escape);
    });
    click(*form, "cmdLoad");
    EXPECT_TRUE(closingBox()) << "No goes on with the load";
    EXPECT_EQ(cursorDuringRun, Qt::WaitCursor);
    EXPECT_FALSE(QApplication::overrideCursor()) << "the busy cursor goes with the run";
    EXPECT_THAT(shown, Contains(Mentions("Přerušit načítání?")));
    EXPECT_TRUE(form->isVisible()) << "the key is not acted on later";
    // The declined stop has cost no rows: the full 148 are there.
    EXPECT_EQ(rowCount(loadedRows()), 148);

    desktop.answers = {Answer::Yes, Answer::Yes};
    // The second Yes confirms the stop. The transfer is stopped by the button and the load below
    // by closing the form, so that three ways of interrupting are covered with Escape.
    duringRun([&] { click(*form, "cmdStorno"); });
    click(*form, "cmdPrevod");
    EXPECT_THAT(desktop.takeTexts(), Contains("Převod byl přerušen; žádná data nebyla změněna."));
    EXPECT_EQ(customers(), before);
    EXPECT_EQ(form->lnReturn, 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(member(*form, "cntPrubeh").isVisible());

    desktop.answers = {Answer::Yes, Answer::Yes};
    duringRun([&] { form->close(); });
    click(*form, "cmdLoad");
    ASSERT_FALSE(closingBox()) << "a stopped load is not done";
    EXPECT_THAT(shown, Contains(Mentions("Načítání bylo přerušeno.")));
    // Closing during a run stops only the run; the form stays open for another try.
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(enabled("cmdPrevod"));
}

TEST_F(ImportForm, AChangedFileOrAFailedLoadDisablesTransfer) {
    ASSERT_TRUE(endsWell("cmdLoad", Answer::Yes));
    showTab(1);
    // A workbook and a file that does not exist are refused, while KARTY.DBF is found although it
    // is written in capitals. Even then the transfer waits for a new load.
    for (const auto& [file, loadable] :
         {std::pair{"karty.xls", false}, {"neni.dbf", false}, {"KARTY.DBF", true}}) {
        enterText(*form, "txtZdroj", file);
        EXPECT_EQ(enabled("cmdLoad"), loadable) << file;
        EXPECT_EQ(enabled("cmdExcel"), loadable) << file;
        EXPECT_FALSE(enabled("cmdPrevod"));
    }
    ASSERT_TRUE(endsWell("cmdLoad", Answer::Yes));

    showTab(1);
    // Maps a field to a formula that fails at source row 6. The 5 rows before it stay in the grid,
    // but the transfer is disabled, so a partial load cannot be transferred.
    clickCell(member<Grid>(*form, "togrid"), 9, 2);
    typeText("=1/stav");
    EXPECT_FALSE(endsWell("cmdLoad", Answer::Yes));
    const std::vector<Error> errors = takeErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_EQ(errors[0].procedure(), "frmformatin::lr_sk0") << "the form's procedure, not the inner code";
    EXPECT_THAT(errors[0].text().toStdString(), HasSubstr("Soubor import\\ukazka\\karty.dbf, řádek 6"));
    EXPECT_EQ(rowCount(loadedRows()), 7 + 7 + 5) << "two full loads, and the rows before the fault";
    EXPECT_FALSE(enabled("cmdPrevod"));
}

TEST_F(ImportForm, AnEditedScriptChangesTheSettings) {
    // The unknown name jine raises no error, and the 0 in zdr_vz switches off the controls that
    // belong to chkZdr_vz.
    runScript("return {zdr_sks: 6, zdr_vz: 0, jine: 1}");
    EXPECT_FALSE(enabled("txtZdr_vzf") || enabled("cmdViewVz"));
    click(*form, "chkZdr_vz");
    EXPECT_TRUE(enabled("txtZdr_vzf") && enabled("cmdViewVz"));

    // This path has 151 characters and is refused as a whole; the earlier path stays, as the load
    // below still works.
    desktop.chosenPaths = {QString(151, u'a')};
    click(*form, "cmbZdr_sk");
    EXPECT_THAT(takeErrors(), SizeIs(1)) << "a path is never cut";
    ASSERT_TRUE(endsWell("cmdLoad", Answer::Yes));
    // Loading starts at row 6, as the script set it, so of the sample's 7 rows only the 6th and
    // the 7th come in.
    EXPECT_EQ(rowCount(loadedRows()), 2);
}

TEST_F(ImportForm, AScriptThatTakesMemoryWithoutEndIsStoppedInTheFormsName) {
    // The string doubles in each round, so it is the memory limit that ends this endless loop.
    runScript("var s = 'x'; while (true) s = s + s;");
    const std::vector<Error> errors = takeErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_EQ(errors[0].procedure(), "frmformatin::cmdAction");
    EXPECT_EQ(errors[0].text(), "Převodní skript potřeboval víc než 256 MB paměti a byl přerušen.");
}

TEST_F(ImportForm, TheRegisterOfPriceListsIsEditedInPlaceAndKeepsNoBlankRow) {
    chooseKind("Ceník");
    {
        const WhenShown editor("frmTabulka", [](Form& window) {
            // Two rows are added but only the second gets a code, which leaves a blank one for the
            // form to drop.
            click(window, "cmdNovy");
            click(window, "cmdNovy");
            typeText("CEN_050");
            window.close();  // by the title bar, while the cell is still being typed in
        });
        click(*form, "cmdCe");
    }
    choose(member(*form, "cmbCe"), "CEN_050");
    // Record 5 was the blank row and is gone; record 6 is CEN_050, whose cell was still being
    // typed in when the window closed.
    EXPECT_THAT(form->session().cursor("cenik_x").recordNumbers(), ElementsAre(1, 2, 3, 4, 6));

    // The handler of the first window ended with its block, so this one alone serves the next
    // frmTabulka.
    const WhenShown view("frmTabulka", [](Form& window) {
        EXPECT_THAT(headerTexts(member<Grid>(window, "grdTabulka")), Contains("NAKUP"));
        click(window, "cmdStorno");
    });
    click(*form, "cmdExcel");
    EXPECT_FALSE(form->session().isOpen("STARGET"));
}

TEST_F(ImportForm, ASourceWithoutItsFolderWarnsAndStaysUsable) {
    choose(member(*form, "cmbZdroj"), "Quor-MSDOS");
    chooseKind("Vozidla");
    EXPECT_TRUE(member(*form, "lblPrirazeni").isVisible());
    // The mapping is still listed although the source cannot be loaded.
    EXPECT_EQ(rowCount(member<Grid>(*form, "togrid")), 8);
    EXPECT_FALSE(enabled("cmdLoad"));
}

}  // namespace
}  // namespace dms

namespace dms {
namespace {

// Does without the ImportForm fixture, whose SetUp would create the form before the notices are
// written.
TEST(ImportFormStart, TellsOnceOfAnImportThatAKillCutShort) {
    TestWorkshop user;
    user.host().closeTables();
    const QString data = user.context().configuration().cfn_dataroot;
    const QDateTime started = QDateTime::currentDateTimeUtc();
    keepNotice(user.files(), data,
               {{"Import zákazníků", "2, uživatel novak"}, started, {}, tables::Outcome::Undone});
    keepNotice(user.files(), data, {{"Přepočet skladové karty", "3"}, started, {}, tables::Outcome::Undone});

    // ASSERT_TRUE returns from the function it stands in, here only the lambda, so the test itself
    // goes on after a failure.
    const auto opened = [&] { ASSERT_TRUE(createForm<frmformatin>(user.context())); };
    opened();
    const std::string told = user.desktop.takeTexts().join(u'\n').toStdString();
    EXPECT_THAT(told, HasSubstr("Poslední import byl přerušen a vrácen zpět"));
    EXPECT_THAT(told, HasSubstr("(Import zákazníků, stanice 2, uživatel novak, začátek "));
    opened();
    EXPECT_THAT(user.desktop.takeTexts().join(u'\n').toStdString(), Not(HasSubstr("přerušen")));
    // The form takes only the notice of an import; the one about another task must still be there
    // for whoever asks for it.
    EXPECT_EQ(takeNotices(user.files(), data, {"Přepočet skladové karty"}).size(), 1U);
}

}  // namespace
}  // namespace dms
