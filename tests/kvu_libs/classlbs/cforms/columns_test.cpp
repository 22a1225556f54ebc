/*
 * Covers how the grid's columns are built from table captions, rearranged, renamed, saved and
 * restored. Columns opens the parts form, changes the grid directly or through the set_grd
 * chooser, and compares the visible headers from left to right. A column keeps its number when it
 * is moved, so column(3) and the third header may be different columns. Column choices and fonts
 * also travel as one text, whose format is tested without a form.
 */
#include "kvu_libs/classlbs/cforms/columns/set_grd.h"
#include "tests/kvu_libs/classlbs/cforms/parts_form.h"

namespace dms {
namespace {

class Columns : public WithPartsForm {
protected:
    // The steps run while the chooser is open, so the handler is set up before the click. The form
    // is shown again afterwards, before a test reads its headers.
    void useChooser(const std::function<void(set_grd&)>& steps) {
        const WhenShown chooser("set_grd", [&](set_grd& dialog) { steps(dialog); });
        click(*form->tools->ccmdProp);
        showWindow(*form);
    }
    QStringList headers() { return headerTexts(*form->toGrid); }
};

// A caption starting with "=" is evaluated, one starting with "*" hides the column, and a field
// without a caption gets none. The broken expression of e is reported once and its text serves as
// header without the "=".
TEST_F(Columns, AreBuiltFromTheCaptionsOfATable) {
    session().createCursor(
        "popisy", Structure({{.name = "a", .width = 5, .caption = "=goLn.PS('KVU54')", .comment = "První"},
                             {.name = "b", .width = 5, .caption = "*Skryté", .comment = "='Dru'+'hé'"},
                             {.name = "c", .width = 5},
                             {.name = "d", .type = FieldType::Integer, .caption = "Počet"},
                             {.name = "e", .width = 5, .caption = "=Neznámé("}}));
    SortingGrid& grid = *open().toGrid;
    grid.setColumnCount(70);
    // The first pair puts d in front of a, whatever the case of the letters; the second names a
    // field that does not exist and changes nothing.
    form->grdloadall("databaze", "popisy", {{"A", "d"}, {"a", "neni"}});
    EXPECT_EQ(headers(), (QStringList{"Počet", "Upozornění", "Neznámé("}));
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
    EXPECT_TRUE(grid.column(1).header.alignment & Qt::AlignRight);
    EXPECT_EQ(grid.column(2).controlSource, "popisy.a");
    EXPECT_EQ(grid.column(2).lcPopis, "První");
    // The 70 columns shrink to 23, twenty more than the three in use.
    EXPECT_EQ(grid.columnCount(), 23);

    // A hidden field is still accepted as a default: its "*" is dropped, the comment is evaluated
    // to Druhé, and the last argument replaces the alias popisy by jiny.
    form->grddefaultcol("databaze", 2, "popisy.b", 40, "jiny");
    EXPECT_THAT(grid.taDefault.back(), testing::FieldsAre("Skryté", "Druhé", "jiny.b", 40, "", std::nullopt));
}

TEST_F(Columns, TheDefaultListTakesCaptionsFromATableThatIsNotOpen) {
    const QString database = folder() + "/popisy.dbc";
    session().createDatabase(database);
    session().createTableIn(database, "karty",
                            {Structure({{.name = "nazev", .width = 5, .caption = "Název karty"}})});
    // Closed so that the captions have to come from the database.
    session().close("karty");
    session().select("dily");

    open().grddefaultcol("popisy", 1, "karty.nazev", 40, "dily");
    form->loadcolumn(2, "karty.nazev", 50);
    // With an alias given, the entry reads dily.nazev; without one it keeps karty.nazev.
    EXPECT_THAT(
        form->toGrid->taDefault,
        testing::ElementsAre(testing::FieldsAre("Název karty", "", "dily.nazev", 40, "", std::nullopt),
                             testing::FieldsAre("Název karty", "", "karty.nazev", 50, "", std::nullopt)));
    // Looking up the caption must leave neither the table open nor another work area selected.
    EXPECT_FALSE(session().isOpen("karty"));
    EXPECT_EQ(session().selected(), &parts());
}

TEST_F(Columns, ASnapshotPutsWidthsAndOrderBack) {
    SortingGrid& grid = *open().toGrid;
    const GridSnapshot before = cbaseform::save_grdprop(grid);
    const int width = grid.column(3).width();
    // Width, order and visibility are each changed once, so a property the snapshot missed would
    // show below.
    grid.column(3).setWidth(width + 30);
    grid.column(3).setColumnOrder(1);
    grid.column(2).setVisible(false);
    cbaseform::load_grdprop(grid, before);
    EXPECT_EQ(headers(), (QStringList{"Číslo", "Název", "Cena"}));
    EXPECT_EQ(grid.column(3).width(), width);
}

TEST_F(Columns, TheChooserHidesOrdersAndAddsColumnsAndTheLayoutKeepsThem) {
    open().toGrid->column(3).setWidth(133);
    // Storno discards the removal.
    useChooser([](set_grd& chooser) {
        click(chooser, "cmdRemove");
        click(chooser, "Ccmdstorno");
    });
    EXPECT_EQ(headers(), (QStringList{"Číslo", "Název", "Cena"}));

    // The new column is added at the end, and one cmdUp moves it in front of Cena.
    useChooser([](set_grd& chooser) {
        choose(member(chooser, "lstVyb"), "Název");
        click(chooser, "cmdRemove");
        choose(member(chooser, "lstNab"), "Dvojnásobek");
        click(chooser, "cmdAdd");
        click(chooser, "cmdUp");
        click(chooser, "chkRFontItalic");
        click(chooser, "Ccmdok");
    });
    // The first pass looks at the form the chooser changed. The loop step then opens a new form
    // and loads the saved layout, so the second pass sees what was stored.
    for (int start = 0; start < 2; ++start, open().grdload()) {
        EXPECT_EQ(headers(), (QStringList{"Číslo", "Dvojnásobek", "Cena"}));
        // Dvojnásobek is shown second but is column 4; the third record costs 12.5, which gives
        // 25.
        EXPECT_EQ(cellText(*form->toGrid, 3, 4), "25");
        EXPECT_EQ(form->toGrid->column(3).width(), 133);
        EXPECT_TRUE(form->toGrid->font().italic());
    }
}

TEST_F(Columns, TheDefaultsLeaveFixedColumnsInFront) {
    // Column 1 is kept out of the chooser's reach and counted as fixed, so the defaults are laid
    // out behind it.
    open().toGrid->column(1).llProperties = false;
    form->toGrid->lncolfix = 1;
    form->llSmazAkx = false;
    useChooser([](set_grd& chooser) {
        click(chooser, "chkSmazAkx");
        // The defaults take effect without a click on Ccmdok.
        click(chooser, "cmdDefault");
    });
    EXPECT_EQ(headers(), (QStringList{"Číslo", "Název", "Dvojnásobek"}));
    EXPECT_FALSE(form->toGrid->column(1).movable);
    EXPECT_EQ(form->toGrid->column(2).width(), 150);
    EXPECT_EQ(form->toGrid->column(5).lcPopis, "Dva kusy");
    EXPECT_EQ(form->llSmazAkx, true);
}

// The second call repeats the first entry and adds one. If the column already showing the date
// were taken as free, the doubled price would replace it; row 1 has to show both, the date and 2 ×
// 1.5.
TEST_F(Columns, ASpareThatIsInUseIsNotGivenToAnotherEntry) {
    ColumnSet& columns = open().columnsOf(*form->toGrid);
    const ColumnEntry first{"Den", {}, "dily.dne"};
    columns.arrange({first}, ColumnFonts::defaults(), 4);
    columns.arrange({first, {"Dvakrát", {}, "dily.cena*2"}}, ColumnFonts::defaults(), 4);
    EXPECT_EQ(rowTexts(*form->toGrid, 1), (QStringList{"05.01.2026", "3"}));
}

TEST_F(Columns, RenamingEndedByAClickElsewhereStaysWithItsColumn) {
    SortingGrid& grid = *open().toGrid;
    clickCell(grid, 1, 3);
    form->renamecolumn(grid);
    // The edit box lies exactly over the header, whose rectangle is relative to the grid and is
    // therefore shifted by the grid's position.
    EXPECT_EQ(form->txtRenColumn->geometry(), grid.column(3).headerRect().translated(grid.pos()));
    enterText(*form->txtRenColumn, " Za kus");
    // The click makes column 1 current before the new name is stored, so the name must go to the
    // column where renaming began.
    clickCell(grid, 2, 1);
    EXPECT_EQ(headers(), (QStringList{"Číslo", "Název", "Za kus"}));
    // The caption is stored with one blank on either side; the blank already typed in front is not
    // doubled.
    EXPECT_EQ(grid.column(3).header.caption, " Za kus ");
    EXPECT_TRUE(grid.column(3).header.alignment & Qt::AlignRight);
}

TEST(ColumnAndFontText, NeedsNineSoundFields) {
    const QString sound = "a,b;Liberation Sans;9;.T.;.F.;Liberation Sans;10;.F.;.F.";
    EXPECT_TRUE(cbaseform::grdk_lcreturn(sound));
    // Each pair spoils one thing: an empty column list, a size that is no number, a size of zero,
    // a malformed logical value, an unknown font, and eight fields instead of nine.
    const std::pair<const char*, const char*> faults[] = {
        {"a,b", ""}, {"10", "1x"}, {";9;", ";0;"}, {".T.", "T"}, {"Sans;9", "Nic;9"}, {";.F.;.F.", ";.F."}};
    for (const auto& [good, bad] : faults)
        EXPECT_FALSE(cbaseform::grdk_lcreturn(QString(sound).replace(good, bad))) << good;
}

}  // namespace
}  // namespace dms
