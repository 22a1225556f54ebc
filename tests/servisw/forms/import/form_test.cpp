#include "platform/suite/interrupted_work.h"
#include "platform/widgets/controls/choices.h"
#include "servisw/forms/import/window/frmformatin.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using namespace testing;

class ImportForm : public Test, public TestWorkshop {
protected:
    void SetUp() override {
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
        desktop.answers = {answer};
        click(*form, button);
        return desktop.takeTexts().contains(context().text("KVU10102"));
    }

    FormPtr<frmformatin> form;
};

TEST_F(ImportForm, StockCardsNeedALoadAndAWarehouseAndStruckRowsStayOut) {
    EXPECT_FALSE(endsWell("cmdLoad", Answer::Cancel));
    EXPECT_FALSE(enabled("cmdPrevod"));
    ASSERT_TRUE(endsWell("cmdLoad", Answer::Yes));
    clickCell(loadedRows(), 2, 1);
    pressKey(Qt::Key_Delete);
    EXPECT_THAT(columnTexts(loadedRows(), 2),
                ElementsAre("ST100210", "KA300050", "PO400015", "RE500900", "KV1102001"));

    EXPECT_FALSE(endsWell("cmdPrevod", Answer::Yes));
    EXPECT_TRUE(member(*form, "cmbSkl").hasFocus());
    pressKey(Qt::Key_Down);
    ASSERT_TRUE(endsWell("cmdPrevod", Answer::Yes));
    EXPECT_EQ(form->lnReturn, 1);
    EXPECT_EQ(session().open(context().dataPath("sklady\\spkarty")).recordCount(), 4);

    EXPECT_FALSE(endsWell("cmdPrevod", Answer::Yes)) << "the table is in use now";
    EXPECT_THAT(takeErrors(), SizeIs(1));
    EXPECT_EQ(form->lnReturn, 0);
    EXPECT_FALSE(member(*form, "cntPrubeh").isVisible());
}

TEST_F(ImportForm, EveryOtherKindOfTheSampleSourceImportsAtOnce) {
    for (const char* kind : {"Zákazníci", "Vozidla", "Ceník"}) {
        chooseKind(kind);
        EXPECT_EQ(rowCount(loadedRows()), 0);
        EXPECT_FALSE(enabled("cmdPrevod"));
        ASSERT_TRUE(endsWell("cmdLoad", Answer::No));
        EXPECT_TRUE(endsWell("cmdPrevod", Answer::Yes)) << kind;
    }
    EXPECT_EQ(member<ComboBox>(*form, "cmbCe").value(), Value("CEN_010"));
    EXPECT_TRUE(
        session().open(context().dataPath("servis\\ceniky\\cen_010")).find({{"sjkpov", "KV8100030"}}));
    EXPECT_EQ(session().open(context().dataPath("vozidla\\vozid_ev")).integer("v_z_id"), 1);
    EXPECT_FALSE(endsWell("cmdPrevod", Answer::No));
    EXPECT_EQ(form->lnReturn, 1);

    chooseKind("Ceník");
    EXPECT_EQ(rowCount(loadedRows()), 0) << "the same kind starts anew too";
}

TEST_F(ImportForm, AChangedFileOrAFailedLoadDisablesTransfer) {
    ASSERT_TRUE(endsWell("cmdLoad", Answer::Yes));
    showTab(1);
    for (const auto& [file, loadable] :
         {std::pair{"karty.xls", false}, {"neni.dbf", false}, {"KARTY.DBF", true}}) {
        enterText(*form, "txtZdroj", file);
        EXPECT_EQ(enabled("cmdLoad"), loadable) << file;
        EXPECT_EQ(enabled("cmdExcel"), loadable) << file;
        EXPECT_FALSE(enabled("cmdPrevod"));
    }
    ASSERT_TRUE(endsWell("cmdLoad", Answer::Yes));

    showTab(1);
    clickCell(member<Grid>(*form, "togrid"), 9, 2);
    typeText("=1/stav");
    EXPECT_FALSE(endsWell("cmdLoad", Answer::Yes));
    EXPECT_THAT(takeErrors(), SizeIs(1));
    EXPECT_EQ(rowCount(loadedRows()), 7 + 7 + 5) << "two full loads, and the rows before the fault";
    EXPECT_FALSE(enabled("cmdPrevod"));
}

TEST_F(ImportForm, AnEditedScriptChangesTheSettings) {
    showTab(2);
    {
        const WhenShown editor("frmSkript", [](Form& window) {
            enterText(window, "edtSkript", "return {zdr_sks: 6, zdr_vz: 0, jine: 1}");
            click(window, "cmdStorno");
        });
        click(*form, "cmdEdit");
    }
    click(*form, "cmdAction");
    EXPECT_FALSE(enabled("txtZdr_vzf") || enabled("cmdViewVz"));
    click(*form, "chkZdr_vz");
    EXPECT_TRUE(enabled("txtZdr_vzf") && enabled("cmdViewVz"));

    desktop.chosenPaths = {QString(151, u'a')};
    click(*form, "cmbZdr_sk");
    EXPECT_THAT(takeErrors(), SizeIs(1)) << "a path is never cut";
    ASSERT_TRUE(endsWell("cmdLoad", Answer::Yes));
    EXPECT_EQ(rowCount(loadedRows()), 2);
}

TEST_F(ImportForm, TheRegisterOfPriceListsIsEditedInPlaceAndKeepsNoBlankRow) {
    chooseKind("Ceník");
    {
        const WhenShown editor("frmTabulka", [](Form& window) {
            click(window, "cmdNovy");
            click(window, "cmdNovy");
            typeText("CEN_050");
            window.close();  // by the title bar, while the cell is still being typed in
        });
        click(*form, "cmdCe");
    }
    choose(member(*form, "cmbCe"), "CEN_050");
    EXPECT_THAT(form->session().cursor("cenik_x").recordNumbers(), ElementsAre(1, 2, 3, 4, 6));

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
    EXPECT_EQ(rowCount(member<Grid>(*form, "togrid")), 8);
    EXPECT_FALSE(enabled("cmdLoad"));
}

}  // namespace
}  // namespace dms

namespace dms {
namespace {

TEST(ImportFormStart, TellsOnceOfAnImportThatAKillCutShort) {
    TestWorkshop user;
    user.host().closeTables();
    const QString data = user.context().configuration().cfn_dataroot;
    const QDateTime started = QDateTime::currentDateTimeUtc();
    keepNotice(user.files(), data,
               {{"Import zákazníků", "2, uživatel novak"}, started, {}, tables::Outcome::Undone});
    keepNotice(user.files(), data, {{"Přepočet skladové karty", "3"}, started, {}, tables::Outcome::Undone});

    const auto opened = [&] { ASSERT_TRUE(createForm<frmformatin>(user.context())); };
    opened();
    const std::string told = user.desktop.takeTexts().join(u'\n').toStdString();
    EXPECT_THAT(told, HasSubstr("Poslední import byl přerušen a vrácen zpět"));
    EXPECT_THAT(told, HasSubstr("(Import zákazníků, stanice 2, uživatel novak, začátek "));
    opened();
    EXPECT_THAT(user.desktop.takeTexts().join(u'\n').toStdString(), Not(HasSubstr("přerušen")));
    EXPECT_EQ(takeNotices(user.files(), data, {"Přepočet skladové karty"}).size(), 1U);
}

}  // namespace
}  // namespace dms
