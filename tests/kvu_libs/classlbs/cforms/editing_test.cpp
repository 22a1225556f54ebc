/*
 * Follows a record of the parts form through change, save, revert and deletion, and checks what
 * enables, masks or locks its controls. The table is row buffered, so a change stays in the form's
 * session until recsave() commits it or a revert drops it. A second view of the table,
 * colleaguesParts(), shows what was really stored and can hold a lock that makes a commit fail.
 * Replies to questions are queued in desktop.answers before the call that asks.
 */
#include <QScopedValueRollback>

#include "tests/kvu_libs/classlbs/cforms/parts_form.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Property;

class Editing : public WithPartsForm {
protected:
    // Set before a test opens the form, so its edits wait for Save or Revert from the start.
    Editing() { parts().setBuffering(Buffering::OptimisticRow); }

    /// Of Find, New, Save and Revert.
    QString enabledButtons() {
        QString letters;
        // The fifth character is the first after "ccmd", which gives F, N, S and R; a disabled
        // button gives a dash. "--SR" means a change is pending.
        for (const char* name : {"ccmdFind", "ccmdNew", "ccmdSave", "ccmdRevert"})
            letters += member(*form, name).isEnabled() ? name[4] : '-';
        return letters;
    }
};

TEST_F(Editing, AChangeLeavesOnlySaveAndRevertUntilOneIsPressed) {
    enterText(*open().name, "Nový");
    // Typing the old value back still counts as a change.
    enterText(*form->name, "Brzdová kapalina");
    EXPECT_EQ(enabledButtons(), "--SR");
    enterText(*form->name, "Nový");
    click(*form->toRevert);
    EXPECT_EQ(enabledButtons(), "FN--");
    EXPECT_EQ(form->name->text(), "Brzdová kapalina");

    enterText(*form->name, "Nový");
    click(*form->toSave);
    EXPECT_EQ(enabledButtons(), "FN--");
    // Read through the other view, so this is the stored value and not the buffer.
    EXPECT_EQ(colleaguesParts().text("nazev"), "Nový");
}

// A failed commit keeps the change in the buffer, so the same save succeeds once the lock is gone.
TEST_F(Editing, ARefusedCommitIsReportedAndCanBeTriedAgain) {
    enterText(*open().name, "Nový");
    colleaguesParts().lock();
    EXPECT_FALSE(form->recsave());
    EXPECT_THAT(takeErrors(), ElementsAre(Property(&Error::number, kRecordLocked)));
    EXPECT_EQ(enabledButtons(), "--SR");

    colleaguesParts().unlock();
    click(*form->toSave);
    EXPECT_FALSE(form->changerecord());
}

TEST_F(Editing, AnEmptyMandatoryControlStopsTheSave) {
    open().price->lnMust = 1;
    form->price->Comment = "Cena";
    // A price of zero counts as empty.
    enterText(*form->price, "0");
    // Moves the focus away, so that its return to the price can be seen below.
    form->name->setFocus();
    EXPECT_FALSE(form->recsave(false, form.get()));
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Údaj „Cena“ musí být vyplněn."));
    EXPECT_EQ(desktop.bells, 1);
    EXPECT_TRUE(form->price->hasFocus());
    EXPECT_TRUE(form->changerecord());
    // Without the form as argument no mandatory control is checked, and the zero is saved.
    EXPECT_TRUE(form->recsave());
}

TEST_F(Editing, DeletesAtOnceUnlessTheUserOrTheTableRefuses) {
    open();
    // One answer per question: the user declines, then agrees but the lock prevents the deletion,
    // then agrees and it succeeds.
    desktop.answers = {Answer::No, Answer::Yes, Answer::Yes};
    EXPECT_FALSE(form->recdelete());
    colleaguesParts().lock();
    EXPECT_FALSE(form->recdelete());
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
    EXPECT_EQ(shown(), "BACD");
    EXPECT_FALSE(form->changerecord());

    colleaguesParts().unlock();
    EXPECT_TRUE(form->recdelete());
    // B was deleted, and the next row in record order becomes current.
    EXPECT_EQ(parts().text("sjkpov"), "A100");
    EXPECT_EQ(colleaguesParts().recordNumbers().size(), 3u);

    // The last row leaves nothing to move to.
    parts().last();
    desktop.answers = {Answer::Yes};
    EXPECT_TRUE(form->recdelete());
    EXPECT_TRUE(parts().atEnd());
    // With no current record there is nothing to delete; the queued answer was already used up.
    EXPECT_FALSE(form->recdelete());
}

TEST_F(Editing, StatesAreRememberedAndRestored) {
    using enum ControlState;
    // The price starts disabled but marked as editable, so Invert and AsLlEdit affect it
    // differently from the name.
    open().price->setEnabled(false);
    form->price->llEdit = true;
    const struct {
        ControlState state;
        bool remember;
        bool name;
        bool price;
    } steps[] = {
        {Restore, false, true, false},  {Disable, false, false, false}, {Restore, false, true, false},
        {Invert, false, false, true},   {Enable, true, true, true},     {Restore, true, false, true},
        {Restore, false, true, true},   {Disable, false, false, false}, {Remember, false, false, false},
        {AsLlEdit, false, false, true}, {Restore, false, false, false},
    };
    // When remember is set, the state before the change is stored. Enable thus keeps "name off,
    // price on", which the next Restore brings back while storing "both on" for the one after it.
    // AsLlEdit enables the price alone, since the name has no llEdit. Column 1 of the grid follows
    // the name.
    for (const auto& step : steps) {
        form->setobjects(*form, step.state, step.remember);
        EXPECT_EQ(
            std::tuple(form->name->isEnabled(), form->price->isEnabled(), form->toGrid->column(1).enabled),
            std::tuple(step.name, step.price, step.name))
            << "step " << &step - steps;
    }
}

TEST_F(Editing, WhatTheUserHasNoRightToIsMaskedAndStaysInTheTable) {
    SortingColumn& column = open().toGrid->column(3);
    for (ControlMarks* marks : std::initializer_list<ControlMarks*>{form->price, &column}) {
        marks->llOption = true;
        marks->lnpp_pos = 122;
    }
    const auto grant = [&](Right right, ControlState state) {
        // The same right is returned for whatever position is asked, and refresh() is needed for
        // the texts to follow it.
        applyControlState(*form, state, false, [right](int) { return right; });
        form->refresh();
        return std::tuple(form->price->text().trimmed(), form->price->isEnabled(),
                          cellText(*form->toGrid, 1, 3));
    };
    // Makes the price cell current, as copying and the quick filter work on it.
    clickCell(*form->toGrid, 1, 3);
    EXPECT_EQ(grant(Right::None, ControlState::RightsEditing), std::tuple("", false, ""));
    form->grdcopytoclipboard(*form->toGrid);
    form->grdquickfilter();
    EXPECT_EQ(desktop.clipboard, "");
    // Hiding the price must not count as an edit, or a save would write the blank into the table.
    EXPECT_FALSE(form->changerecord());

    EXPECT_EQ(grant(Right::ReadOnly, ControlState::RightsEditing), std::tuple("1,50", false, "1,50"));
    EXPECT_EQ(grant(Right::Edit, ControlState::RightsViewing), std::tuple("1,50", false, "1,50"));
    // Editing takes both the right and the editing state; either one alone shows the price but
    // keeps it disabled.
    EXPECT_EQ(grant(Right::Edit, ControlState::RightsEditing), std::tuple("1,50", true, "1,50"));
    form->grdcopytoclipboard(*form->toGrid);
    // The value is copied, not its display with two decimals.
    EXPECT_EQ(desktop.clipboard, "1,5");
}

TEST_F(Editing, BarsStandWhereTheyAreAskedToAndComeLastInTheTabOrder) {
    // The list gives the buttons and their order, here Delete before Edit, and a comma at its end
    // does no harm.
    open().setbuttons(*form->edits, "3,2,", 500);
    settle();
    EXPECT_EQ(form->edits->x(), 500);
    EXPECT_LT(form->edits->ccmdDelete->x(), form->edits->ccmdEdit->x());
    form->setbuttons(*form->edits, "1");
    settle();
    // Without a position the bar is placed two pixels behind the tools bar.
    EXPECT_EQ(form->edits->x(), form->tools->x() + form->tools->width() + 2);
    form->setbuttons(*form->edits, "");
    EXPECT_FALSE(form->edits->isVisible());

    open();
    QStringList stops;
    // The name is read before Tab is pressed, so the first stop is where the focus stands when the
    // form opens.
    for (int stop = 0; stop < 10; ++stop, pressKey(Qt::Key_Tab))
        stops << form->focusWidget()->objectName();
    EXPECT_EQ(stops.join(' '),
              "grid txtNazev txtCena ccmdFind ccmdFilter ccmdProp ccmdNew ccmdDelete Ccmdok Ccmdstorno");
}

TEST_F(Editing, WithoutAnErrorManagerTheFormShowsItsErrorsItself) {
    // The rollback restores the manager when the test ends, whichever way it is left.
    const QScopedValueRollback<ErrorManager*> none(context().goEr, nullptr);
    open().handleError(Error(kReadOnly, "Jen ke čtení."));
    EXPECT_THAT(desktop.takeTexts().join("").toStdString(),
                testing::AllOf(HasSubstr("Chyba objektu\r\n\r\n\tfrmdily"),
                               HasSubstr("Popis chyby:\tJen ke čtení.\r\nČíslo chyby:\t  111")));
}

}  // namespace
}  // namespace dms
