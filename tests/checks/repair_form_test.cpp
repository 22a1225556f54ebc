/*
 * Drives the two repair forms in real windows: frmstav, with pages for the items, the movements of
 * the current item and its batches, and frmhrzm, the list of item fields. Most tests open the form
 * at the sample item whose stored stock disagrees with its movements, act through clicks and keys,
 * and then read the tables to see what was stored and when. Layouts pass from one form to the next
 * through a file written on closing, so several tests close and reopen the form.
 */
#include "checks/repair/frmhrzm.h"
#include "checks/repair/frmstav.h"

#include <QRegularExpression>
#include <set>

#include "platform/tables/transaction.h"
#include "tests/checks/storekeeper.h"
#include "tests/support/windows/windows.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Record kOfItem{{"poloz_id", kUnbalancedItem}};

class RepairForm : public Storekeeper {
protected:
    // The previous form goes first, so that its layout is saved before the new form reads the
    // file. References into the old form, its grids included, are invalid after this call.
    frmstav& open(qint64 item = kUnbalancedItem, bool next = false) {
        form.reset();
        form = createForm<frmstav>(context(), item, next);
        showWindow(*form);
        return *form;
    }
    QString currentPart() { return form->toGrid1->source()->text("sjkpov"); }
    // The grid knows its columns by cursor and field together, hence the prefix. The field must be
    // bound to a column, as the result is used without a check.
    static int columnOf(const Grid& grid, const QString& field) {
        return grid.columnBoundTo(grid.recordSource() + '.' + field)->number();
    }
    // Return ends the entry in the cell. Whether the value is then already in the table depends on
    // the page: the item list stores it at once, the card waits for ccmdSave.
    static void typeInto(Grid& grid, int row, const QString& field, const QString& text) {
        clickCell(grid, row, columnOf(grid, field));
        typeText(text);
        pressKey(Qt::Key_Return);
    }

    LayoutFile layoutOf(const QString& name) {
        return LayoutFile(context(), name, LayoutFile::Fields::WithoutKind, context().variables.gcUserPath);
    }

    // Takes the 2 out of a path such as ThisForm.togrid1.columns(2).Width. Rows of the other grids
    // and those of the grid itself do not match.
    inline static const QRegularExpression kItemListColumn{R"(^ThisForm\.togrid1\.columns\((\d+)\)\.)"};
    FormPtr<frmstav> form;
};

TEST_F(RepairForm, OpensAtTheItemAndEndsWithItsResults) {
    open(0);
    EXPECT_EQ(form->toGrid1->source()->integer("poloz_id"), 1);
    EXPECT_FALSE(member(*form, "cmdNext").isVisible());
    EXPECT_FALSE(member(*form, "cmdOprava").isEnabled());
    // Both sides are corrected: the width comes back to 810 and the height goes up to 504.
    form->resize(1000, 400);
    settle();
    EXPECT_EQ(form->size(), QSize(810, 504));

    context().goSklad->jwsklt = 0;
    // No item 9000 exists here, so no row is current. Opened with `next`, the form has the button
    // that leaves it, and its results can be read after it has closed because the fixture still
    // owns it.
    open(9000, true);
    EXPECT_EQ(currentRow(*form->toGrid1), 0);
    EXPECT_FALSE(form->Cpageframe1->isTabEnabled(2));
    EXPECT_FALSE(member(*form, "txtZasoby").isVisible());
    click(*form, "cmdNext");
    EXPECT_EQ(std::tuple(form->llRetval, form->lnReturn, form->isVisible()), std::tuple(false, 1, false));

    form.reset();
    // Text in place of the error list's table makes opening fail. The form must then come back
    // null with one error and leave no temporary card cursor behind.
    files().writeAll(joinPath(context().goApp->cfl_temp, "LChyby.dbf"), "no table");
    EXPECT_FALSE(createForm<frmstav>(context(), 0, false));
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(temporaryFiles("dSkarty_k.*"), IsEmpty());
}

TEST_F(RepairForm, TheSeekBoxesSortFindAndMove) {
    Grid& list = *open(0).toGrid1;
    auto& number = member<TextBox>(*form, "txtSjkpov");
    // The seek box stands exactly above the column that it searches.
    EXPECT_EQ(number.x(), list.column(columnOf(list, "sjkpov")).headerRect().x());
    click(number);
    typeText("2012");
    EXPECT_EQ(currentPart(), sample::kUnbalancedPart);
    EXPECT_TRUE(member(*form, "cmdOprava").isEnabled());
    const int found = currentRow(list);
    // Leaves the unbalanced item, and the repair button goes off with it: the button follows the
    // current row.
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(currentRow(list), found + 12);
    EXPECT_FALSE(member(*form, "cmdOprava").isEnabled());
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(currentRow(list), rowCount(list));

    click(*form, "txtSnazev");
    // Seeking by name empties the number box, so just one box holds a search. Case does not
    // matter, as the lower-case text finds "Termostat Lunet".
    typeText("termostat");
    EXPECT_EQ(number.value(), "");
    EXPECT_EQ(list.source()->text("snazev"), "Termostat Lunet");
    pressKey(Qt::Key_Home);
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(currentRow(list), 11);
    // Text that matches nothing leaves no current row, rather than the last one found.
    typeText("xx");
    EXPECT_EQ(currentRow(list), 0);
}

// Meanwhile other changes reach the same rows: a quantity in a row the user left alone, a
// different field in a row the user edited, and a lock on the third. Saving must write just the
// edited fields, and either all of them or none.
TEST_F(RepairForm, SavesOnlyWhatTheUserChanged) {
    Grid& card = *open().toGrid2;
    clickPage(*form->Cpageframe1, 2);
    EXPECT_THAT(columnTexts(card, 1), ElementsAre("P10", "V21", "P10"));
    click(*form, "ccmdEdit");
    typeInto(card, 2, "spocet", "-1");
    typeInto(card, 3, "spocet", "4");
    EXPECT_THAT(valuesOf("skarty", "spocet", kOfItem), ElementsAre("6", "-3", "3"));

    row("skarty", {{"id", 43}}).set("spocet", 5);
    row("skarty", {{"id", 143}}).set("czak", "JINÁ");
    row("skarty", {{"id", 230}}).lock();
    click(*form, "ccmdSave");
    EXPECT_EQ(takeErrors().size(), 1u);
    // The row with id 143 was free, yet its edit is not stored either: one locked row holds back
    // the whole save.
    EXPECT_THAT(valuesOf("skarty", "spocet", kOfItem), ElementsAre("5", "-3", "3"));

    table("skarty").unlockAll();
    click(*form, "ccmdSave");
    EXPECT_THAT(valuesOf("skarty", "spocet", kOfItem), ElementsAre("5", "-1", "4"));
    EXPECT_THAT(valuesOf("skarty", "czak", kOfItem), ElementsAre("", "JINÁ", ""));
    // The header adds up the saved card, 5 - 1 + 4 = 8, with the quantity changed from outside
    // included.
    EXPECT_EQ(member<TextBox>(*form, "txtKarta").value(), 8);
    EXPECT_FALSE(card.allowCellSelection());
}

TEST_F(RepairForm, TheHeaderFollowsAnEditOfTheItem) {
    Grid& items = *open().toGrid1;
    EXPECT_TRUE(member(*form, "cmdOprava").isEnabled());
    click(*form, "ccmdEdit");
    // 6 is the sum of the item's movements, so the mismatch label and the repair button go. The
    // value is in the table without a click on ccmdSave.
    typeInto(items, currentRow(items), "skusy", "6");
    EXPECT_EQ(member<TextBox>(*form, "txtSklad").value(), 6);
    EXPECT_FALSE(member(*form, "lblNesouhlasi").isVisible());
    EXPECT_FALSE(member(*form, "cmdOprava").isEnabled());
    EXPECT_THAT(valuesOf("sklad", "skusy", kOfItem), ElementsAre("6"));
}

TEST_F(RepairForm, AsksBeforeEditsWouldBeLost) {
    Grid& batches = *open().toGrid3;
    // The round answered No comes first because it must find the stored 3 unchanged; the round
    // answered Yes then overwrites it. The page changes after both answers.
    for (const auto& [answer, stored] : {std::pair{Answer::No, "3"}, {Answer::Yes, "5"}}) {
        clickPage(*form->Cpageframe1, 3);
        click(*form, "ccmdEdit");
        typeInto(batches, 1, "spocet", "5");
        desktop.answers = {answer};
        clickPage(*form->Cpageframe1, 1);
        EXPECT_THAT(valuesOf("skzasob", "spocet", kOfItem), ElementsAre(stored, "3"));
        EXPECT_EQ(form->toGrid, form->toGrid1);
    }
}

TEST_F(RepairForm, DeletesMovementsButNoItem) {
    Grid& card = *open().toGrid2;
    // The click on the page of items deletes nothing, whatever the answer. Of the three clicks on
    // the card one is refused, so two movements go and the one with id 43 is left.
    desktop.answers = {Answer::Yes, Answer::No, Answer::Yes, Answer::Yes};
    click(*form, "ccmdEdit");
    click(*form, "ccmdDelete");
    EXPECT_EQ(rows("sklad", kOfItem).size(), 1u);

    clickPage(*form->Cpageframe1, 2);
    clickCell(card, 2, 1);
    click(*form, "ccmdDelete");
    click(*form, "ccmdDelete");
    // After a deletion the following movement becomes current. When the last one goes, the cursor
    // steps back to the row before it.
    EXPECT_EQ(card.source()->integer("id"), 230);
    click(*form, "ccmdDelete");
    EXPECT_EQ(currentRow(card), 1);
    EXPECT_THAT(valuesOf("skarty", "id", kOfItem), ElementsAre("43"));
}

TEST_F(RepairForm, RestoresItsLayoutAndShowsAFieldThatTheTableHasGained) {
    open();
    const QStringList headers = headerTexts(*form->toGrid1);
    form->toGrid1->column(2).setVisible(false);
    form->toGrid2->column(3).setWidth(222);
    form->toGrid3->column(1).header.caption = "Moje";
    form.reset();

    // The table can be opened for exclusive use only after the host has let go of it, and it is
    // closed again below so that the form can open it.
    host().closeTables();
    Cursor& stock = session().open(context().dataPath("sklady\\sklad"), {.exclusive = true});
    TableDefinition wider = stock.definition();
    wider.structure = wider.structure + Structure({{.name = "nove", .width = 5, .caption = "Nové"}});
    stock.restructure(wider);
    session().close("sklad");

    // Collects the column numbers that the saved layout has for the item list. The set is sorted,
    // so its last element is the highest number.
    const auto columnsOfItemList = [this] {
        std::set<int> numbers;
        const std::vector<LayoutRow> rows = layoutOf("frmstav").read().value();
        for (const LayoutRow& row : rows) {
            const auto parts = kItemListColumn.match(row.path);
            if (parts.hasMatch())
                numbers.insert(parts.captured(1).toInt());
        }
        return numbers;
    };
    const std::set<int> savedColumns = columnsOfItemList();
    ASSERT_FALSE(savedColumns.empty());

    open();
    EXPECT_EQ(headerTexts(*form->toGrid1), headers + QStringList{"Nové"});
    EXPECT_EQ(form->toGrid2->column(3).width(), 222);
    EXPECT_EQ(form->toGrid3->column(1).header.caption, "Moje");
    // The rows behind the column that the new field took are stored under their new numbers at once.
    const int taken = columnOf(*form->toGrid1, "nove");
    // Guards the check below: if the old layout had no rows beyond this column, the highest number
    // would prove nothing about the change.
    ASSERT_GT(*savedColumns.rbegin(), taken + 1);
    EXPECT_EQ(*columnsOfItemList().rbegin(), taken + 1);
}

TEST_F(RepairForm, RowsOfTheLayoutThatCannotBeUsedAreListedInOneNote) {
    open();
    form->toGrid2->column(3).setWidth(222);
    form.reset();
    std::vector<LayoutRow> rows = layoutOf("frmstav").read().value();
    for (LayoutRow& row : rows) {
        // Both settings are numbers, so the text cannot be used. The width of 222 set above stays
        // in the file as a good row to compare with.
        if (row.path == "ThisForm.togrid1.columns(2).Width" || row.path == "ThisForm.togrid3.FontSize")
            row.value = "široký";
    }
    layoutOf("frmstav").save(rows);

    // Throws away the texts of the first opening, so that the count below covers the second one
    // alone.
    desktop.takeTexts();
    open();
    const QStringList notes = desktop.takeTexts();
    // One note for both rows: a heading, a line for each row and a closing line make the four.
    ASSERT_EQ(notes.size(), 1);
    const QStringList lines = notes[0].split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.first(), context().text("KVU10049"));
    EXPECT_TRUE(lines[1].startsWith("řádek ") && lines[2].startsWith("řádek "));
    EXPECT_EQ(lines.last(), context().text("KVU10050"));
    EXPECT_THAT(notes[0].toStdString(), testing::HasSubstr("ThisForm.togrid3.FontSize"));
    EXPECT_EQ(form->toGrid2->column(3).width(), 222) << "the other rows are used";
    EXPECT_EQ(takeErrors().size(), 2u) << "the host's log has each";
}

TEST_F(RepairForm, TheFieldListFindsEditsAndRepairsItsItem) {
    auto list = createForm<frmhrzm>(context(), kUnbalancedItem);
    showWindow(*list);
    Grid& grid = *list->toGrid;
    EXPECT_EQ(rowCount(grid), std::ssize(rows("sklad")));
    EXPECT_EQ(grid.source()->text("sjkpov"), sample::kUnbalancedPart);
    click(*list, "ccmdEdit");
    typeInto(grid, currentRow(grid), "socena", "1500");
    EXPECT_THAT(valuesOf("sklad", "socena", kOfItem), ElementsAre("1500"));
    // Leaving after an edit gives false, and leaving after a repair gives true further down, so
    // the result reports repairs and not edits.
    click(*list, "Ccmdstorno");
    EXPECT_FALSE(list->llRetval);

    const int spare = list->toGrid->columnCount();
    list.reset();
    // Its layout comes back as it was saved, a column without a field included.
    std::vector<LayoutRow> rows = layoutOf("frmhrzm").read().value();
    for (LayoutRow& row : rows) {
        if (row.path == QString("ThisForm.togrid1.columns(%1).Visible").arg(spare))
            row.value = ".T.";
    }
    layoutOf("frmhrzm").save(rows);
    list = createForm<frmhrzm>(context(), kUnbalancedItem);
    showWindow(*list);
    EXPECT_TRUE(list->toGrid->column(spare).isVisible());
    clickPage(*list->Cpageframe1, 2);
    EXPECT_FALSE(member(*list, "ccmdEdit").isVisible()) << "that page has nothing to edit";
    clickPage(*list->Cpageframe1, 1);
    click(*list, "cmdOprava");
    click(*list, "Ccmdstorno");
    EXPECT_TRUE(list->llRetval);
    // The repair replaces the stored stock with the sum of the movements, 6 - 3 + 3.
    EXPECT_THAT(valuesOf("sklad", "skusy", kOfItem), ElementsAre("6"));
}

TEST_F(RepairForm, EachPageKeepsItsOwnFilter) {
    open();
    const QWidget& button = member(*form, "ccmdFilter");
    // A copy, taken before a filter is set, while `button` goes on following the live widget. The
    // two colours can then be compared page by page.
    const QPalette off = button.palette();
    form->addfilter(FilterEntry::of("sklad.sjkpov", Comparison::Equal, sample::kUnbalancedPart));
    clickPage(*form->Cpageframe1, 2);
    EXPECT_EQ(rowCount(*form->toGrid2), 3);
    EXPECT_EQ(button.palette().button(), off.button());

    clickPage(*form->Cpageframe1, 1);
    EXPECT_EQ(rowCount(*form->toGrid1), 1);
    EXPECT_NE(button.palette().button(), off.button());
    // With a filter in force the button removes it, and the item that was current stays current in
    // the full list.
    click(*form, "ccmdFilter");
    EXPECT_EQ(rowCount(*form->toGrid1), std::ssize(rows("sklad")));
    EXPECT_EQ(currentPart(), sample::kUnbalancedPart);
}

TEST_F(RepairForm, TheProgressOfALongCardIsShownAndGoesWithAFailure) {
    Cursor& card = stockTable("skarty");
    // One transaction for all thousand rows, so they are committed together rather than one by
    // one.
    Transaction booking(session());
    for (int count = 0; count < 1000; ++count) {
        card.insert({{"poloz_id", kUnbalancedItem},
                     {"sklad_id", 1},
                     {"ddat", QDate(2026, 3, 1)},
                     {"skod", 18},
                     {"spocet", 1}});
    }
    booking.commit();
    // The cursor stands on the last row inserted. Locking one a hundred rows back lets the repair
    // get well under way before it fails.
    card.goTo(card.recordNumber() - 100);
    card.lock();
    auto& panel = member<ccntprubeh>(open(), "Ccntprubeh");
    std::set<Qt::CursorShape> whileRunning;
    // Called while the repair runs. Without an override cursor it notes the arrow, so a set with
    // the wait cursor alone means that it was shown at each call.
    desktop.onKeepPainted = [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        whileRunning.insert(cursor ? cursor->shape() : Qt::ArrowCursor);
    };
    click(*form, "cmdOprava");
    // The handler refers to a local variable of this test, so it is taken off as soon as the run
    // is over.
    desktop.onKeepPainted = {};
    EXPECT_THAT(whileRunning, ElementsAre(Qt::WaitCursor));
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_EQ(takeErrors().size(), 1u);
    // The label still shows how far the run had come, while the panel itself is hidden and the
    // cursor is back to normal despite the failure.
    EXPECT_EQ(panel.lblProc->text(), "49%");
    EXPECT_TRUE(panel.isHidden());
}

}  // namespace
}  // namespace dms
