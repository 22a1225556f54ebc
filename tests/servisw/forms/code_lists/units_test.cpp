/*
 * Checks what the form of units does with units that items carry but the list lacks, how the mark
 * of the main unit moves, and what happens when a colleague gets in the way. The tests drive the
 * form by clicks and typing, some after changing tables behind it, and compare the grid with the
 * rows that saved reads back. An offered unit stays pending in the form until it is saved.
 */
#include "servisw/forms/code_lists/frmmj.h"
#include "tests/servisw/forms/code_lists/storekeeper.h"

namespace dms {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Units : public Storekeeper {
protected:
    QStringList mainUnits() { return saved(kUnits, "sjedno", {{"shlavni", true}}); }
    Cursor& item(const char* part) { return row("sklad", {{"sklad_id", 1}, {"sjkpov", part}}); }
};

TEST_F(Units, AUnitThatOnlyAnItemCarriesIsOfferedAsAPendingChange) {
    // No has to come first: it leaves BAL unsaved, so the second pass finds the same offer again,
    // while Yes stores it for good.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        const auto form = open<frmmj>(UnitPick{"K"});
        EXPECT_THAT(columnTexts(*form->Cjgrid, 1), ElementsAre("BAL", "KG", "KS", "L", "M", "SAD"));
        EXPECT_THAT(rowTexts(*form->Cjgrid, 1), ElementsAre("BAL", "", "2", "[ ]"));
        EXPECT_TRUE(member(*form, "ccmdSave").isEnabled() && member(*form, "ccmdRevert").isEnabled());
        clickAndAnswer(*form, "Ccmdok", answer);
        EXPECT_EQ(form->loReturn.value().fields.text("sjedno"), "KG");
        EXPECT_FALSE(form->loReturn->changerec);
        EXPECT_EQ(saved(kUnits, "sjedno").contains("BAL"), answer == Answer::Yes);
    }
    // The item itself keeps its lower-case code, unlike in the next test, where the list starts
    // empty and items are rewritten.
    EXPECT_EQ(item("KV7000005").text("sjedno"), "bal");

    // Once the offer is taken, nothing is pending at the next opening.
    const auto maintained = open<frmmj>(UnitPick{"  "});
    EXPECT_FALSE(member(*maintained, "ccmdSave").isEnabled());
    click(*maintained, "Ccmdstorno");
    EXPECT_FALSE(maintained->loReturn);
}

TEST_F(Units, AnEmptyListIsBuiltFromTheItemsWhoseUnitsAreRewrittenUnlessLocked) {
    // Going back to first() after each removal ends the loop once no row is left.
    for (Cursor& units = colleagues(kUnits); units.first();)
        units.remove();
    item(sample::kShortPart).set("sjedno", " Ks");
    item(sample::kUnbalancedPart).set("sjedno", "");
    item(sample::kIssuedPart).set("sjedno", "ks");
    // Held from outside the form, this lock keeps ks as it is, while the unlocked " Ks" becomes
    // KS.
    item(sample::kIssuedPart).lock();

    const auto form = open<frmmj>();
    EXPECT_THAT(desktop.notices, ElementsAre(context().text("10610250"), ""))
        << "it goes when the work is done";
    EXPECT_EQ(item(sample::kShortPart).text("sjedno"), "KS");
    EXPECT_EQ(item(sample::kIssuedPart).text("sjedno"), "ks");
    EXPECT_TRUE(item(sample::kShortPart).tryLock());

    clickAndAnswer(*form, "Ccmdstorno", Answer::Yes);
    EXPECT_THAT(mainUnits(), ElementsAre("KS"));
    for (const QString& code : saved(kUnits, "sjedno"))
        EXPECT_TRUE(!code.isEmpty() && code == code.toUpper().trimmed()) << code.toStdString();
}

TEST_F(Units, ANewMainUnitTakesTheMarkFromTheOldOneOrIsNotSavedAtAll) {
    const auto form = open<frmmj>();
    form->session().settings().lockWait = {};
    clickAndAnswer(*form, "ccmdNew", Answer::No);
    typeText("pár");
    click(*form, "chkShlavni");

    // Only the old main unit is locked, yet saving the new one fails, since the mark has to come
    // off KS as part of the same save.
    colleagues(kUnits, {{"sjedno", "KS"}}).lock();
    click(*form, "ccmdSave");
    expectError(kRecordLocked);
    colleagues(kUnits).unlockAll();
    faults().failAt(1);
    click(*form, "ccmdSave");
    expectError(kWriteFailed);
    // The panel stays open after both failures, so the typed unit can be saved by a later click,
    // and KS is still the main unit.
    ASSERT_TRUE(isPanelOpen(*form));
    EXPECT_THAT(mainUnits(), ElementsAre("KS"));

    enterText(*form, "txtNazev", "dvojice");
    click(*form, "ccmdSave");
    EXPECT_THAT(mainUnits(), ElementsAre("pár"));
    EXPECT_EQ(cellText(*form->Cjgrid, currentRow(*form->Cjgrid), 2), "dvojice");

    editRow(*form, 1);
    enterText(*form, "txtNazev", "kilo");
    click(*form, "ccmdSave");
    EXPECT_THAT(mainUnits(), ElementsAre("pár"));
}

TEST_F(Units, AnOfferedUnitThatAColleagueHasSavedFirstIsNotStoredAgain) {
    item(sample::kShortPart).set("sjedno", "CM");
    item(sample::kIssuedPart).set("sjedno", "DM");
    const auto form = open<frmmj>();
    form->session().settings().lockWait = {};
    editRow(*form, 1);
    enterText(*form, "txtNazev", "balení");
    colleagues(kUnits).insert({{"sjedno", "CM"}});
    colleagues(kUnits).insert({{"sjedno", "BAL"}, {"poc_desm", 0}});

    colleagues(kUnits).lock();
    click(*form, "ccmdSave");
    expectError(kRecordLocked);
    colleagues(kUnits).unlockAll();
    click(*form, "ccmdSave");
    EXPECT_THAT(saved(kUnits, "sjedno"), ElementsAre("BAL", "CM", "DM", "KG", "KS", "L", "M", "SAD"));
    // The colleague's BAL has 0 in poc_desm where the offer had 2; the stored 0 is kept and only
    // the typed name is added to it.
    EXPECT_THAT(rowTexts(*form->Cjgrid, currentRow(*form->Cjgrid)), ElementsAre("BAL", "balení", "0", "[ ]"));
}

TEST_F(Units, RevertingAnOfferedUnitLeavesARowCurrent) {
    const auto form = open<frmmj>();
    // Row 1 is the offered BAL, which vanishes on revert; KG has to become current, or the edit
    // button would have no row to work on.
    editRow(*form, 1);
    click(*form, "ccmdRevert");
    EXPECT_EQ(cellText(*form->Cjgrid, currentRow(*form->Cjgrid), 1), "KG");
    EXPECT_TRUE(member(*form, "ccmdEdit").isEnabled());
}

TEST_F(Units, LeavingFromInsideAFieldAsksAboutWhatWasTypedThere) {
    colleagues(kUnits).insert({{"sjedno", "BAL"}});
    for (const QString name : {"klávesou", "křížkem"}) {
        const auto form = open<frmmj>();
        editRow(*form, 1);
        enterText(*form, "txtNazev", name);
        // The focus is still in the field here, so the form must take over the typed name before
        // it asks and saves.
        desktop.answers = {Answer::Yes};
        if (name == "klávesou")
            pressKey(Qt::Key_Escape);
        else
            form->close();
        EXPECT_THAT(saved(kUnits, "nazev", {{"sjedno", "BAL"}}), ElementsAre(name));
    }
}

}  // namespace
}  // namespace dms
