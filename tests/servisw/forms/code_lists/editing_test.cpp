/*
 * Runs the editing that the code lists have in common on frmsklad_rs: adding, changing and
 * deleting a row, then settling it with Save, Revert or on closing. A test compares three things:
 * the rows in the grid, the rows in the saved table, and the set of controls that can be used at
 * that moment. Cursors from colleagues() play the other user, who holds locks or deletes a row.
 * The rest covers what a pick returns, which columns and warehouses are offered, and where the
 * form opens.
 */
#include "servisw/forms/code_lists/frmsklad_rs.h"
#include "tests/servisw/forms/code_lists/storekeeper.h"

// What all lists share, on the discount groups.
namespace dms {
namespace {

using testing::ElementsAre;

class CodeListEditing : public Storekeeper {
protected:
    QStringList savedGroups(int warehouse) { return saved(kGroups, "rs", {{"sklad_id", warehouse}}); }

    // The names come in the order of this array, so expected lists must keep to it. txtStext lies
    // in the panel and is listed only while the panel is open.
    static QStringList usableControls(const CodeListForm& form) {
        QStringList usable;
        for (const char* name : {"Cjgrid", "cmbSklad", "cmdnext", "ccmdNew", "ccmdEdit", "ccmdDelete",
                                 "ccmdSave", "ccmdRevert", "Ccmdok", "Ccmdstorno", "txtStext"}) {
            if (const QWidget& control = member(form, name); control.isVisible() && control.isEnabled())
                usable << name;
        }
        return usable;
    }

    // The state with no row open and nothing to save. Ccmdok is missing because the form was not
    // opened for a pick.
    const QStringList browsing{"Cjgrid",   "cmbSklad",   "cmdnext",   "ccmdNew",
                               "ccmdEdit", "ccmdDelete", "Ccmdstorno"};
};

TEST_F(CodeListEditing, ANewRowIsSavedIntoTheChosenWarehouse) {
    const auto form = open<frmsklad_rs>();
    choose(member(*form, "cmbSklad"), "Meridal");
    EXPECT_EQ(form->windowTitle(), "Rabatové skupiny: Sklad Meridal – Meridal");
    EXPECT_EQ(usableControls(*form), browsing);

    click(*form, "ccmdNew");
    typeText("AA");
    // Enter moves on to the description, so the next key goes into txtStext.
    pressKey(Qt::Key_Return);
    typeText("x");
    pressKey(Qt::Key_Backspace);  // a field that is back at its old value does not take Save away
    EXPECT_THAT(usableControls(*form), ElementsAre("ccmdSave", "ccmdRevert", "Ccmdstorno", "txtStext"));
    // The new row is not in the table before Save.
    EXPECT_THAT(savedGroups(2), ElementsAre("A", "B"));

    click(*form, "ccmdSave");
    EXPECT_THAT(savedGroups(2), ElementsAre("A", "AA", "B"));
    // AA sorts between A and B, so the saved row is found as row 2 and is the current one.
    EXPECT_EQ(currentRow(*form->Cjgrid), 2);
    EXPECT_TRUE(form->Cjgrid->hasFocus());
    EXPECT_EQ(usableControls(*form), browsing);
    EXPECT_TRUE(form->changerec);
}

TEST_F(CodeListEditing, RevertDropsWhatWasTypedAndFreesTheRow) {
    const auto form = open<frmsklad_rs>();
    const Record groupB{{"sklad_id", 1}, {"rs", "B"}};
    doubleClickCell(*form->Cjgrid, 2, 3);
    enterText(*form, "txtStext", "Jiné");
    // An opened row is locked for others as long as it is being edited; Revert must let the lock
    // go.
    EXPECT_FALSE(colleagues(kGroups, groupB).tryLock());
    click(*form, "ccmdRevert");
    EXPECT_EQ(cellText(*form->Cjgrid, 2, 3), "Mechanické díly");
    EXPECT_TRUE(colleagues(kGroups, groupB).tryLock());

    click(*form, "ccmdNew");
    click(*form, "ccmdRevert");
    EXPECT_EQ(rowCount(*form->Cjgrid), 4);
    // The new row is gone and the list is back on the row where it stood before New.
    EXPECT_EQ(currentRow(*form->Cjgrid), 2);
    EXPECT_EQ(usableControls(*form), browsing);
    EXPECT_FALSE(form->changerec);
}

TEST_F(CodeListEditing, ADeletionIsSettledFromTheBarOrAtClosingWhicheverWarehouseIsShown) {
    // answer is empty for the two buttons of the bar, which act without a question; Ccmdstorno
    // asks whether to save. kept tells whether group A is still in the table afterwards.
    const struct {
        const char* button;
        std::optional<Answer> answer;
        bool kept;
    } ways[] = {{"ccmdSave", {}, false},
                {"ccmdRevert", {}, true},
                {"Ccmdstorno", Answer::Yes, false},
                {"Ccmdstorno", Answer::No, true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        const auto form = open<frmsklad_rs>();
        clickAndAnswer(*form, "ccmdDelete", Answer::Yes);
        EXPECT_THAT(columnTexts(*form->Cjgrid, 1), ElementsAre("B", "C", "D"));
        QStringList pending = browsing;
        // Both names are put in front of Ccmdstorno one after the other, which gives Save, Revert,
        // Ccmdstorno, the order of usableControls().
        pending.insert(pending.indexOf("Ccmdstorno"), "ccmdSave");
        pending.insert(pending.indexOf("Ccmdstorno"), "ccmdRevert");
        EXPECT_EQ(usableControls(*form), pending);
        // The deletion was made in warehouse 1 and must be settled there although another
        // warehouse is now shown.
        choose(member(*form, "cmbSklad"), "Meridal");
        if (way.answer)
            clickAndAnswer(*form, way.button, *way.answer);
        else
            click(*form, way.button);
        EXPECT_EQ(savedGroups(1).contains("A"), way.kept);
        // Save and Revert leave the form open. It is closed here, and the texts are emptied first,
        // so a question asked on closing would be noticed.
        if (!way.answer) {
            EXPECT_EQ(usableControls(*form), browsing);
            desktop.takeTexts();
            click(*form, "Ccmdstorno");
            EXPECT_THAT(desktop.takeTexts(), testing::IsEmpty()) << "nothing is left to ask about";
        }
        EXPECT_TRUE(form->isReleased());
        // The ways share one table, so a group that was really deleted is put back for the next
        // round.
        if (!way.kept)
            colleagues(kGroups).insert({{"sklad_id", 1}, {"rs", "A"}});
    }
}

TEST_F(CodeListEditing, ARevertedDeletionMakesItsRowCurrentAgain) {
    // The first, an inner and the last of the four rows, since the place to return to is found
    // differently at the ends of a list.
    for (const int row : {1, 3, 4}) {
        SCOPED_TRACE(row);
        const auto form = open<frmsklad_rs>();
        clickCell(*form->Cjgrid, row, 1);
        clickAndAnswer(*form, "ccmdDelete", Answer::Yes);
        click(*form, "ccmdRevert");
        EXPECT_EQ(currentRow(*form->Cjgrid), row);
        EXPECT_EQ(usableControls(*form), browsing) << "Edit and Delete act on it";
        click(*form, "Ccmdstorno");
    }
}

TEST_F(CodeListEditing, ARowThatAnotherUserHoldsOrHasDeletedDoesNotOpen) {
    const auto form = open<frmsklad_rs>();
    form->session().settings().lockWait = {};
    Cursor& theirs = colleagues(kGroups, {{"sklad_id", 1}, {"rs", "A"}});
    theirs.lock();
    click(*form, "ccmdEdit");
    expectError(kRecordLocked);
    // The question about deleting comes before the lock is tried, so it is answered Yes and the
    // deletion is refused after that.
    clickAndAnswer(*form, "ccmdDelete", Answer::Yes);
    expectError(kRecordLocked);
    EXPECT_EQ(rowCount(*form->Cjgrid), 4);
    EXPECT_EQ(usableControls(*form), browsing);

    // The row disappears from the table while the list still shows it. The attempt to edit it
    // finds this out, tells the user and drops the row from the list.
    theirs.remove();
    theirs.unlock();
    click(*form, "ccmdEdit");
    EXPECT_EQ(desktop.takeTexts().last(), "Záznam mezitím smazal jiný uživatel.");
    EXPECT_THAT(columnTexts(*form->Cjgrid, 1), ElementsAre("B", "C", "D"));
    EXPECT_EQ(usableControls(*form), browsing);
}

TEST_F(CodeListEditing, ARefusedSaveKeepsThePanelAndTheFormOpenWithWhatWasTyped) {
    const auto form = open<frmsklad_rs>(DiscountGroupPick{1, "B"});
    form->session().settings().lockWait = {};
    click(*form, "ccmdNew");
    typeText("E");
    // A new row needs the whole table for a moment, so a lock on the table refuses the save.
    colleagues(kGroups).lockTable();

    click(*form, "ccmdSave");
    expectError(kTableLocked);
    // The Yes asks for a save that fails again. The form must then stay open, or the typed group E
    // would be lost.
    clickAndAnswer(*form, "Ccmdstorno", Answer::Yes);
    expectError(kTableLocked);
    ASSERT_TRUE(isPanelOpen(*form));
    EXPECT_FALSE(form->changerec);
    EXPECT_FALSE(form->loReturn);

    colleagues(kGroups).unlockAll();
    // Nothing is typed again: the second Save stores the E that the panel has kept.
    click(*form, "ccmdSave");
    EXPECT_THAT(savedGroups(1), ElementsAre("A", "B", "C", "D", "E"));
}

TEST_F(CodeListEditing, APickGivesBackTheCurrentRowAndHowItEnded) {
    using Steps = std::function<void(frmsklad_rs&)>;
    // Turns a pick into one text: the description, lnReturn and whether something was changed. An
    // empty result becomes "nothing".
    const auto pick = [&](const DiscountGroupPick& input, const Steps& steps) -> QString {
        const WhenShown list("frmsklad_rs", steps);
        const PickResult picked = pickDiscountGroup(context(), input);
        return picked ? QString("%1|%2|%3")
                            .arg(picked->fields.text("stext"))
                            .arg(picked->lnReturn)
                            .arg(picked->changerec ? "changed" : "")
                      : "nothing";
    };
    const Steps ok = [](frmsklad_rs& form) { click(form, "Ccmdok"); };

    // A code is found in spite of the blank behind it. An unknown or empty one leaves no current
    // row, so OK gives empty fields, but still counts as confirmed with 1.
    EXPECT_EQ(pick({2, "B "}, ok), "Ostatní díly|1|");
    EXPECT_EQ(pick({1, "X"}, ok), "|1|");
    EXPECT_EQ(pick({0, ""}, ok), "|1|");
    // Escape gives back the current row too, marked by lnReturn 0, while closing the window gives
    // no result at all.
    EXPECT_EQ(pick({1, "B"}, [](frmsklad_rs&) { pressKey(Qt::Key_Escape); }), "Mechanické díly|0|");
    EXPECT_EQ(pick({1, "B"}, [](frmsklad_rs& form) { form.close(); }), "nothing");
    EXPECT_EQ(pick({1, "B"},
                   [](frmsklad_rs& form) {
                       click(form, "ccmdEdit");
                       enterText(form, "txtStext", "Jiné");
                       click(form, "ccmdSave");
                       // After the save the focus is in the grid, where Enter confirms the row as
                       // Ccmdok does.
                       pressKey(Qt::Key_Return);
                   }),
              "Jiné|1|changed");
}

TEST_F(CodeListEditing, OnlyOneBrandsGroupsShowTheirMarketingCode) {
    const auto form = open<frmsklad_rs>();
    EXPECT_THAT(rowTexts(*form->Cjgrid, 1), ElementsAre("A", "Rychloobrátkové díly", "32,00", "24,00"));
    choose(member(*form, "cmbSklad"), "Univerzální");
    // Here the marketing code FILTRY takes a column of its own after the group; when the same
    // warehouse is opened for a pick, the column is absent.
    EXPECT_THAT(rowTexts(*form->Cjgrid, 1), ElementsAre("A", "FILTRY", "Filtry", "40,00", "35,00"));
    click(*form, "ccmdEdit");
    EXPECT_TRUE(member(*form, "txtSmarkkod").isVisible());

    const auto picking = open<frmsklad_rs>(DiscountGroupPick{3, "A"});
    EXPECT_THAT(rowTexts(*picking->Cjgrid, 1), ElementsAre("A", "Filtry", "40,00", "35,00"));
    EXPECT_FALSE(member(*picking, "cmbSklad").isVisible());
}

TEST_F(CodeListEditing, TheChooserOffersOnlyWarehousesThatTheUserMayOpen) {
    // A second workshop on the same folder, signed in as another user, so only the rights differ.
    TestWorkshop apprentice(folder(), sample::kApprentice);
    const auto form = createForm<frmsklad_rs>(apprentice.context());
    const auto& chooser = member<ComboBox>(*form, "cmbSklad");
    EXPECT_EQ(chooser.count(), 3);
    EXPECT_EQ(chooser.findText("Univerzální díly"), -1);
}

TEST_F(CodeListEditing, OpensOverItsCallerUntilTheUserHasPlacedIt) {
    QWidget caller;
    caller.setGeometry(10, 10, 700, 520);  // away from the middle of the screen
    showWindow(caller);
    // Notes where the form appears, then moves it by the given offset and closes it, so that the
    // next opening can be compared with where it was left.
    const auto openMoving = [&](QPoint by) {
        QRect shown;
        const WhenShown list("frmsklad_rs", [&](Form& form) {
            shown = QRect(form.pos(), form.size());
            form.move(form.pos() + by);
            click(form, "Ccmdstorno");
        });
        runForm<frmsklad_rs>(context());
        return shown;
    };
    const QRect first = openMoving({20, 10});
    // The centres may differ by a few pixels, in x and y together by 8 at most.
    EXPECT_LE((first.center() - caller.geometry().center()).manhattanLength(), 8);
    EXPECT_EQ(openMoving({}).topLeft(), first.topLeft() + QPoint(20, 10)) << "where it was left";
}

}  // namespace
}  // namespace dms
