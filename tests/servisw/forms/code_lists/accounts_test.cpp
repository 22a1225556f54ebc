/*
 * Tests the list of accounts, above all the rule that a warehouse has one main account at most. A
 * test opens frmucty, works it through its buttons and panel, and reads the outcome from the grid,
 * from the saved table or from loReturn. The state that matters is which account is marked as
 * main, including one whose deletion is pending or that a filter hides. The remaining tests cover
 * the list of all warehouses and the print dialog.
 */
#include "servisw/forms/code_lists/frmucty.h"
#include "tests/servisw/forms/code_lists/storekeeper.h"

namespace dms {
namespace {

using testing::ElementsAre;

class Accounts : public Storekeeper {
protected:
    // The row of the main account, on which the list opens when no account is asked for.
    static constexpr int kMainRow = 2;

    // The check box can be judged only with the panel open; Revert then closes the panel and
    // leaves the row unchanged.
    static bool canBecomeMain(frmucty& form, int row) {
        editRow(form, row);
        const bool enabled = member(form, "chkShlavni").isEnabled();
        click(form, "ccmdRevert");
        return enabled;
    }

    // Takes the mark away if the row has it and sets it otherwise, so the order of calls decides
    // the result.
    static void toggleMain(frmucty& form, int row) {
        editRow(form, row);
        click(form, "chkShlavni");
        click(form, "ccmdSave");
    }
};

TEST_F(Accounts, AWarehouseGetsAMainAccountOnlyWhileItHasNone) {
    const auto form = open<frmucty>();
    EXPECT_EQ(currentRow(*form->Cjgrid), kMainRow);
    EXPECT_FALSE(canBecomeMain(*form, 3));

    toggleMain(*form, kMainRow);
    // The rule holds for each warehouse by itself: the mark removed in one does not free the box
    // in another that still has its main account.
    choose(member(*form, "cmbSklad"), "Meridal");
    EXPECT_FALSE(canBecomeMain(*form, 2));
    choose(member(*form, "cmbSklad"), "Hlavní");
    toggleMain(*form, 3);
    EXPECT_FALSE(canBecomeMain(*form, kMainRow));
    EXPECT_THAT(saved(kAccounts, "sanal", {{"sklad_id", 1}, {"shlavni", true}}), ElementsAre("110"));
}

TEST_F(Accounts, AMainAccountThatIsBroughtBackOrFilteredOutStillCounts) {
    const auto form = open<frmucty>();
    clickAndAnswer(*form, "ccmdDelete", Answer::Yes);
    choose(member(*form, "cmbSklad"), "Meridal");
    choose(member(*form, "cmbSklad"), "Hlavní");
    form->addfilter({"sucty.sucet = '112'"});
    EXPECT_EQ(rowCount(*form->Cjgrid), 1);

    // The answer No drops the pending deletion, so the main account is back. The filter on 112
    // hides it, yet the new row must not be offered the mark.
    clickAndAnswer(*form, "ccmdNew", Answer::No);
    EXPECT_FALSE(member(*form, "chkShlavni").isEnabled());
    click(*form, "ccmdRevert");
    click(*form, "ccmdFilter");
    EXPECT_THAT(columnTexts(*form->Cjgrid, 2), ElementsAre("100", "100", "110", "120"));
}

TEST_F(Accounts, StornoReportsAWarehouseWithoutAMainAccountAndOkDoesNot) {
    auto form = open<frmucty>(AccountPick{1, "132", "100"});
    toggleMain(*form, kMainRow);
    click(*form, "Ccmdok");
    EXPECT_EQ(form->loReturn.value().fields.text("stext"), "Náhradní díly Korvane");

    form = open<frmucty>();
    // Rows are counted from 1, so 0 means that no row is current: without a main account there is
    // none to start on.
    EXPECT_EQ(currentRow(*form->Cjgrid), 0);
    // Ccmdstorno brings up the findings before the form is released, so the handler that closes
    // them must be ready before the click.
    const WhenShown findings("frmkontroly", [](Form& viewer) { viewer.close(); });
    click(*form, "Ccmdstorno");
    EXPECT_TRUE(form->isReleased());
    EXPECT_FALSE(form->loReturn);
}

TEST_F(Accounts, AnAccountEditedInTheListOfAllWarehousesStaysInItsOwn) {
    const auto form = open<frmucty>(AccountPick{0});
    EXPECT_EQ(rowCount(*form->Cjgrid), 8);
    // Row 7 of the joint list belongs to warehouse 3, and the saved text must land there although
    // the list was opened for warehouse 0.
    editRow(*form, 7);
    enterText(*form, "txtStext", "Jiné díly");
    click(*form, "ccmdSave");
    EXPECT_THAT(saved(kAccounts, "stext", {{"sklad_id", 3}}), ElementsAre("Jiné díly"));
}

TEST_F(Accounts, PrintHandsOverTheShownListAndComesBackToItsRow) {
    const auto form = open<frmucty>();
    form->addfilter(FilterEntry::of("sucty.sucet", Comparison::Equal, "132"));
    clickCell(*form->Cjgrid, 2, 1);
    const WhenShown printing("prn_set", [](Form& dialog) {
        Cursor& printed = dialog.session().cursor("sucty");
        EXPECT_EQ(printed.recordNumbers().size(), 3u);
        // Printing moves the cursor to the last of the three filtered rows; the list must still
        // return to row 2.
        printed.last();
        pressKey(Qt::Key_Escape);
    });
    click(*form, "ccmdPrint");
    EXPECT_EQ(currentRow(*form->Cjgrid), 2);
}

}  // namespace
}  // namespace dms
