/*
 * Checks forms that edit a table as a list, and one with a list and a detail page. Changes wait in
 * the cursor's buffer, and the colleague's session shows whether they have been saved. Questions
 * take their replies from desktop.answers in order, so these must be set before the action that
 * asks. Much turns on when a form asks, and on what happens to waiting rows after yes, no or a
 * failed save.
 */
#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "kvu_libs/classlbs/servis/sjedform.h"
#include "tests/kvu_libs/classlbs/cforms/parts_table.h"

namespace dms {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class CodeList : public sjedform {
public:
    // The column count is set here, ahead of createMembers, where design binds three columns.
    explicit CodeList(Context& context) : sjedform(context, "frmciselnik") { lncolumncount = 3; }

    // Counts the calls in place of editing, so a test can tell editing from picking.
    void recedit() override { ++edits; }
    int edits = 0;

protected:
    void createMembers() override {
        sjedform::createMembers();
        PartsTable::design(*Cjgrid);
        new cntordermark(this);
    }
};

class CodeLists : public PartsTable {
protected:
    CodeLists() {
        // Table buffering comes before the form is made; it lets several changed rows wait at
        // once.
        parts().setBuffering(Buffering::OptimisticTable);
        form = createForm<CodeList>(context());
        showWindow(*form);
    }

    FormPtr<CodeList> form;
};

TEST_F(CodeLists, StartSortedAndKeepOnlyTheirPosition) {
    EXPECT_EQ(form->Cjgrid->columnCount(), 3);
    EXPECT_EQ(columnTexts(*form->Cjgrid, 1), (QStringList{"A100", "B 1234", "CZ7", "D1"}));
    form->move(40, 50);
    pressKey(Qt::Key_Escape);
    // The grid contributes no rows to the file, just the place of the window.
    EXPECT_EQ(LayoutFile(context(), "frmciselnik").read(),
              (std::vector<LayoutRow>{{"ThisForm.Left", "40"}, {"ThisForm.Top", "50"}}));
    EXPECT_THAT(desktop.takeTexts(), IsEmpty());
}

TEST_F(CodeLists, ChangesOfSeveralRowsWaitForSaveWhileTheUserMoves) {
    form->Cjgrid->setAllowCellSelection(true);
    clickCell(*form->Cjgrid, 1, 2);
    typeText("První");
    click(*form, "cmdbottom");
    // Already at the last row, so this step must stay there. The next text therefore goes into D1,
    // which is record 4, while the first went into A100, record 2.
    click(*form, "cmdnext");
    typeText("Poslední");
    EXPECT_THAT(desktop.takeTexts(), IsEmpty());
    EXPECT_EQ(colleaguesParts().rowAt(2)->text("nazev"), "čep řízení");

    click(*form->toSave);
    EXPECT_EQ(colleaguesParts().rowAt(2)->text("nazev"), "První");
    EXPECT_EQ(colleaguesParts().rowAt(4)->text("nazev"), "Poslední");
    EXPECT_FALSE(form->toSave->isEnabled());
}

TEST_F(CodeLists, ADeletionWaitsInTheBufferAndNewAsksAboutIt) {
    click(*form, "cmdbottom");
    // Yes confirms the deletion; No answers the question that New asks about the waiting change.
    // No gives the deletion up, so D1 is back beside the new empty row.
    desktop.answers = {Answer::Yes, Answer::No};
    click(*form, "ccmdDelete");
    EXPECT_EQ(shown(), "ABC");
    EXPECT_FALSE(form->Ccmgedits->ccmdDelete->isEnabled());

    click(*form, "ccmdNew");
    EXPECT_THAT(desktop.takeTexts(), SizeIs(2));
    EXPECT_EQ(columnTexts(*form->Cjgrid, 1), (QStringList{"", "A100", "B 1234", "CZ7", "D1"}));
    EXPECT_TRUE(form->Ccmgedits->ccmdDelete->isEnabled());
    // The new row is still unsaved, so a reply must be ready for the question at closing.
    desktop.answers = {Answer::No};
}

TEST_F(CodeLists, ClosingAsksAboutRowsThatTheFilterHides) {
    parts().set("cena", 99);
    // The changed price of 99 hides its own row. Closing must still find the change in the buffer
    // and ask about it.
    form->addfilter(FilterEntry::of("cena", Comparison::Less, "50"));
    desktop.answers = {Answer::Yes};
    form->release();
    EXPECT_EQ(colleaguesParts().number("cena"), 99);
}

TEST_F(CodeLists, ASaveThatFailsStopsNewAndIsToldAtClosing) {
    parts().set("cena", 99);
    // The colleague's lock makes both saves fail, the one before New and the one at closing. New
    // must then add no row, and the change must stay open to saving or reverting.
    colleaguesParts().lock();
    desktop.answers = {Answer::Yes, Answer::Yes};
    click(*form, "ccmdNew");
    EXPECT_EQ(rowCount(*form->Cjgrid), 4);
    EXPECT_TRUE(form->toSave->isEnabled() && form->toRevert->isEnabled());

    click(*form->Ccmdstorno);
    EXPECT_THAT(takeErrors(), SizeIs(2));
    EXPECT_TRUE(desktop.takeTexts().back().contains("nepodařilo uložit"));
}

TEST_F(CodeLists, EnterAndDoubleClickEditOrPick) {
    int picks = 0;
    form->Ccmdok->onClick = [&] { ++picks; };
    for (const bool pickMode : {false, true}) {
        form->Ccmdok->setVisible(pickMode);
        doubleClickCell(*form->Cjgrid, 2, 1);
        pressKey(Qt::Key_Return);
        // The counter runs on over both rounds: two edits come from the first, and none is added
        // once Ccmdok is visible and the same two actions pick.
        EXPECT_EQ(form->edits, 2);
        EXPECT_EQ(picks, pickMode ? 2 : 0);
    }
}

using ListAndDetail = PartsTable;

TEST_F(ListAndDetail, AsksBeforeAMoveButNotBeforePrint) {
    parts().setBuffering(Buffering::OptimisticRow);
    const auto form = createForm<scprgfform>(context(), "frmdetail");
    form->setbuttons(*form->Ccmgtools, "3");
    showWindow(*form);
    parts().set("cena", 99);
    click(*form, "ccmdPrint");
    EXPECT_THAT(desktop.takeTexts(), IsEmpty());

    // No gives up the price of 99 but not the move, so the table goes on to record 2 and the
    // colleague still reads 1.5.
    desktop.answers = {Answer::No};
    click(*form, "cmdnext");
    EXPECT_EQ(parts().recordNumber(), 2);
    EXPECT_EQ(colleaguesParts().number("cena"), 1.5_d);
    click(*form, "ccmdEdit");
    EXPECT_EQ(form->Cpageframe1->activePage(), 2);
}

}  // namespace
}  // namespace dms
