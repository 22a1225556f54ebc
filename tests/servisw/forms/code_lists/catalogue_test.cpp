/*
 * Tests the list of marketing codes and the two lists of subgroups beneath it. Saving in a brand's
 * master warehouse copies its codes to the brand's other warehouses, and the tests follow such a
 * copy through success, a locked row and a failure at each single change. The cursors from
 * colleagues() act as another user on the same tables: they prepare rows and hold locks, while
 * saved() reads what has reached the table. Further tests cover who may edit, what a pick lists,
 * and the import of part types, which stays pending until Save.
 */
#include "servisw/forms/code_lists/catalogue/frmsklkat.h"
#include "servisw/forms/code_lists/catalogue/subgroups.h"
#include "tests/servisw/forms/code_lists/storekeeper.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MarketingCodes : public Storekeeper {
protected:
    static constexpr int kBranch = 4;  ///< of the main warehouse's brand

    QStringList codesOf(int warehouse) { return saved(kCodes, "smarkkod", {{"sklad_id", warehouse}}); }
    QStringList namesOf(int warehouse) { return saved(kCodes, "kat_nazev", {{"sklad_id", warehouse}}); }

    FormPtr<frmsklkat> openOn(const QString& warehouse) {
        auto form = open<frmsklkat>();
        // Without a wait for locks, a step that meets a locked row fails at once and does not hold
        // up the test.
        form->session().settings().lockWait = {};
        choose(member(*form, "cmbSklad"), warehouse);
        return form;
    }

    // BRZDY exists in the master as well, VLASTNI does not. A copy from the master therefore has
    // to overwrite the first, delete the second and add the rest.
    void giveBranchOwnCodes() {
        for (const char* code : {"BRZDY", "VLASTNI"})
            colleagues(kCodes).insert({{"sklad_id", kBranch}, {"smarkkod", code}, {"kat_nazev", "Pobočka"}});
    }

    static void rename(frmsklkat& form, int row, const QString& name) {
        editRow(form, row);
        enterText(form, "txtpopis", name);
        click(form, "ccmdSave");
    }
};

TEST_F(MarketingCodes, ASaveInTheMasterMakesItsBrandsOtherWarehousesTheSame) {
    giveBranchOwnCodes();
    const auto form = open<frmsklkat>();
    // The master has not been chosen yet, so this save must leave the branch with its own two
    // codes.
    rename(*form, 1, "Společné");
    EXPECT_THAT(codesOf(kBranch), ElementsAre("BRZDY", "VLASTNI"));

    choose(member(*form, "cmbSklad"), "Hlavní");
    rename(*form, 2, "Elektřina");
    EXPECT_EQ(codesOf(kBranch), codesOf(1));
    EXPECT_EQ(namesOf(kBranch), namesOf(1));
    // Warehouse 2 is not of the master's brand and keeps its codes.
    EXPECT_THAT(codesOf(2), ElementsAre("BRZDY", "MOTOR"));
    EXPECT_EQ(rowCount(*form->Cjgrid), 6);
    EXPECT_EQ(currentRow(*form->Cjgrid), 2);

    // The deletion is saved while the branch is shown: it is still the master's codes that are copied.
    clickAndAnswer(*form, "ccmdDelete", Answer::Yes);
    choose(member(*form, "cmbSklad"), "Pobočka");
    clickAndAnswer(*form, "Ccmdstorno", Answer::Yes);
    // The master had six codes; without the second one these five remain, and the branch must show
    // the same.
    EXPECT_THAT(codesOf(kBranch), ElementsAre("BRZDY", "FILTRY", "KAROSERIE", "MOTOR", "PODVOZEK"));
    EXPECT_EQ(codesOf(1), codesOf(kBranch));
}

TEST_F(MarketingCodes, ACopyThatFailsLeavesTheOtherWarehouseAsItWas) {
    giveBranchOwnCodes();
    const auto form = openOn("Hlavní");
    // The copy has to delete VLASTNI, so a lock on this row is enough to make it fail.
    colleagues(kCodes, {{"smarkkod", "VLASTNI"}}).lock();
    rename(*form, 1, "Brzdy");
    expectError(kRecordLocked);
    // The master's own save stands. The copy is undone as a whole, so both names in the branch are
    // the old ones, even that of BRZDY, which was not locked.
    EXPECT_TRUE(namesOf(1).contains("Brzdy"));
    EXPECT_THAT(namesOf(kBranch), ElementsAre("Pobočka", "Pobočka"));
    EXPECT_FALSE(form->changerecord());
    // The failed copy must not leave a lock behind on the rows it had already reached.
    EXPECT_TRUE(colleagues(kCodes, {{"sklad_id", kBranch}, {"smarkkod", "BRZDY"}}).tryLock());
    colleagues(kCodes).unlockAll();

    // Each round lets one later change of the save fail, first the 1st, then the 2nd and so on.
    // The loop ends with the round whose number is beyond the last change, where no fault struck
    // and the save went through. The test for 1 starts the loop before any fault has been set.
    for (int change = 1; change == 1 || faults().struck(); ++change) {
        editRow(*form, 1);
        faults().failAt(change);
        click(*form, "ccmdSave");
        // After an error the branch must have exactly its old codes, after a clean save exactly
        // the master's, and never a mixture.
        const QStringList expected = takeErrors().empty() ? codesOf(1) : QStringList{"BRZDY", "VLASTNI"};
        ASSERT_EQ(codesOf(kBranch), expected) << "at change " << change;
    }
    // The fault set in the last round has not struck, so it must be cleared before it meets some
    // later change.
    faults().heal();
}

TEST_F(MarketingCodes, OnlyABrandsMasterCanBeChanged) {
    // Warehouse 3 loses its brand and a new warehouse 5 joins brand 7. With the branch, this gives
    // three kinds of warehouse whose codes are not to be edited.
    colleagues("sklady\\sklady.dbf", {{"sklad_id", 3}}).set("znacka_id", 0);
    colleagues("sklady\\sklady.dbf").insert({{"sklad_id", 5}, {"nazev", "Druhý"}, {"znacka_id", 7}});
    giveBranchOwnCodes();
    // Tries the three ways to a change: the bar of buttons, Enter in the grid, and a direct call
    // of recdelete().
    const auto expectReadOnly = [](CodeListForm& form, const QString& shown) {
        EXPECT_FALSE(member(form, "Ccmgedits").isVisible()) << shown.toStdString();
        form.Cjgrid->setFocus();
        pressKey(Qt::Key_Return);
        EXPECT_FALSE(isPanelOpen(form)) << shown.toStdString();
        EXPECT_FALSE(form.recdelete());
    };
    int lowerLevels = 0;
    for (const char* warehouse : {"Pobočka", "Univerzální", "Druhý"}) {
        const auto form = openOn(warehouse);
        expectReadOnly(*form, warehouse);
        EXPECT_FALSE(member(*form, "cmdWSToyota").isEnabled()) << warehouse;
        // The subgroups belong to the code, and are changed where the code is.
        const QWidget& button = member(*form, "cmdPodskupina");
        if (!button.isVisible() || !button.isEnabled())
            continue;
        // Each handler is set up before the click that opens its list, and each list is closed
        // within its handler, so control comes back level by level.
        const WhenShown subgroups("FrmSklKat2", [&](FrmSklKat2& second) {
            ++lowerLevels;
            expectReadOnly(second, second.windowTitle());
            if (member(second, "cmdPodskupina").isEnabled()) {
                const WhenShown parts("FrmSklKat3", [&](FrmSklKat3& third) {
                    ++lowerLevels;
                    expectReadOnly(third, third.windowTitle());
                    click(third, "Ccmdstorno");
                });
                click(second, "cmdPodskupina");
            }
            click(second, "Ccmdstorno");
        });
        click(*form, "cmdPodskupina");
    }
    // The button for subgroups is not usable everywhere, and without this count the test could
    // pass without having seen a lower list.
    EXPECT_GE(lowerLevels, 2);
}

TEST_F(MarketingCodes, APickListsTheCommonCodesTooAndEditingOneKeepsItCommon) {
    auto form = open<frmsklkat>(MarketingCodePick{"MOTOR"});
    // The eight rows are the two common codes, kept under warehouse 0, and the six of the main
    // warehouse.
    EXPECT_EQ(rowCount(*form->Cjgrid), 8);
    // The common codes stand first, so the list is in the order of no column, and no header says otherwise.
    EXPECT_FALSE(form->Cjgrid->oOrderMark()->oHeader());
    clickHeader(*form->Cjgrid, 1);
    EXPECT_FALSE(form->Cjgrid->oOrderMark()->oHeader());
    EXPECT_EQ(columnTexts(*form->Cjgrid, 1).first(), "DOPLNKY");
    EXPECT_FALSE(member(*form, "cmdPodskupina").isVisible());
    click(*form, "Ccmdok");
    EXPECT_EQ(form->loReturn.value().fields.text("kat_nazev"), "Motor a převodovka");

    form = open<frmsklkat>(MarketingCodePick{"KAPALINY"});
    EXPECT_EQ(currentRow(*form->Cjgrid), 1);
    // Row 2 is one of the common codes. The save must keep it under warehouse 0 and not turn it
    // into a code of the warehouse for which the list was opened.
    rename(*form, 2, "Kapaliny");
    EXPECT_THAT(namesOf(0), ElementsAre("Doplňky a drobný materiál", "Kapaliny"));
}

TEST_F(MarketingCodes, ImportedPartTypesWaitForSaveAndFillOnlyEmptyDays) {
    const auto form = openOn("Meridal");
    click(*form, "cmdWSToyota");
    // The import adds HYBRID and UDRZBA to the two existing codes and gives BRZDY a new name, at
    // first only in the list.
    EXPECT_THAT(columnTexts(*form->Cjgrid, 1), ElementsAre("BRZDY", "HYBRID", "MOTOR", "UDRZBA"));
    EXPECT_THAT(columnTexts(*form->Cjgrid, 3), ElementsAre("21", "7", "14", "45"));
    EXPECT_EQ(cellText(*form->Cjgrid, 1, 2), "Brzdy a stabilizace");
    click(*form, "ccmdRevert");
    EXPECT_THAT(columnTexts(*form->Cjgrid, 2), ElementsAre("Brzdy Meridal", "Motor Meridal"));

    click(*form, "cmdWSToyota");
    // The import is still pending when the panel is opened. The one Save has to store both, and
    // leaves nothing more to save.
    click(*form, "ccmdEdit");
    click(*form, "ccmdSave");
    EXPECT_THAT(codesOf(2), ElementsAre("BRZDY", "HYBRID", "MOTOR", "UDRZBA"));
    EXPECT_FALSE(member(*form, "ccmdSave").isEnabled());
}

TEST_F(MarketingCodes, AnImportThatMeetsALockedCodeSaysSoAndCanBeReverted) {
    const auto form = openOn("Meridal");
    form->session().settings().lockWait = {};
    // MOTOR is among the codes that the import touches, so the lock stops it on the way.
    colleagues(kCodes, {{"sklad_id", 2}, {"smarkkod", "MOTOR"}}).lock();
    click(*form, "cmdWSToyota");
    expectError(kRecordLocked);
    // The import's own cursor must be closed after a failure too, or its alias would still be
    // taken at the next try.
    EXPECT_FALSE(form->session().isOpen("xml_PnType"));
    click(*form, "ccmdRevert");
    EXPECT_THAT(columnTexts(*form->Cjgrid, 2), ElementsAre("Brzdy Meridal", "Motor Meridal"));
}

TEST_F(MarketingCodes, EachLevelHidesTheOneAboveAndAddsRowsUnderItsOwner) {
    // The handlers are nested as the lists are: each one waits for the next list, which opens
    // while the click on cmdPodskupina is being handled. The list that opens another must be
    // hidden as long as that one is shown.
    const WhenShown codes("frmsklkat", [&](frmsklkat& first) {
        const WhenShown subgroups("FrmSklKat2", [&](FrmSklKat2& second) {
            EXPECT_FALSE(first.isVisible());
            EXPECT_THAT(columnTexts(*second.Cjgrid, 2), ElementsAre("Motorové oleje", "Ostatní kapaliny"));
            const WhenShown parts("FrmSklKat3", [&](FrmSklKat3& third) {
                EXPECT_FALSE(second.isVisible());
                EXPECT_EQ(third.windowTitle(), "Členění podskupiny - KAPALINY 10");
                EXPECT_THAT(columnTexts(*third.Cjgrid, 1), IsEmpty());
                click(third, "ccmdNew");
                // Only the row's own code is typed. The keys of its owner, KAPALINY and 10, come
                // from the lists above, as the saved row shows.
                typeText("15");
                clickAndAnswer(third, "Ccmdstorno", Answer::Yes);
            });
            click(second, "cmdPodskupina");
            click(second, "Ccmdstorno");
        });
        clickCell(*first.Cjgrid, 2, 1);
        click(first, "cmdPodskupina");
        click(first, "Ccmdstorno");
    });
    runForm<frmsklkat>(context());
    EXPECT_THAT(saved("sklady\\sklkatss.dbf", "katss_id", {{"smarkkod", "KAPALINY"}, {"kats_id", "10"}}),
                ElementsAre("15"));
}

TEST_F(MarketingCodes, ATableThatIsRefusedIsToldOnceAndTheListDoesNotOpen) {
    DataSession upkeep(session().engine());
    // The second session holds the table exclusively until the end of the test, so the list cannot
    // open it.
    upkeep.open(context().dataPath(kCodes), {.exclusive = true});
    EXPECT_FALSE(pickMarketingCode(context(), {}));
    const QStringList told = desktop.takeTexts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_THAT(told[0].toStdString(), HasSubstr("sklkat.dbf' odepřen"));
}

}  // namespace
}  // namespace dms
