/*
 * Checks how typed conditions become row filters, first through a bare FilterList and its
 * predicate, then through an open form's addfilter, delfilter and filter button. The tests share
 * the four rows of `dily` and mostly read the outcome with shown(), so "BACD" means that no row is
 * hidden. A restriction set with restrictRows works beside the filter and outlasts its clearing.
 * The form belongs to the fixture, so conditions build up on it within a test until delfilter or
 * the button takes them away.
 */
#include "tests/kvu_libs/classlbs/cforms/parts_form.h"

namespace dms {
namespace {

using enum Comparison;
using Filters = WithPartsForm;

TEST_F(Filters, ConditionsCompareByTheFieldsType) {
    // Equal on text asks for the beginning, without regard to case or outer blanks: " ČEP " finds
    // "čep řízení", but "filtr" misses "Olejový filtr". In Contains, * stands for a gap and ?
    // parts alternatives. Blanks do not count in sjkpov but do in nazev. A lone text bound is the
    // upper one, so "b" gives B and A. A blank price counts as 0, which puts D1 among those at
    // most 3.
    const struct {
        const char* field;
        Comparison comparison;
        const char* typed;
        const char* rows;
    } cases[] = {
        {"dily.nazev", Equal, " ČEP ", "A"},
        {"nazev", Equal, "filtr", ""},
        {"nazev", Equal, "\") .OR. (\"1\"=\"1", ""},
        {"nazev", Contains, "ov * kap", "B"},
        {"nazev", Contains, "filtr?čep?", "AC"},
        {"nazev", Contains, "ovákap", ""},
        {"sjkpov", Contains, "b12 34", "B"},
        {"sjkpov", Between, "b;c", "BC"},
        {"sjkpov", Between, "b", "BA"},
        {"nazev", Empty, "", "D"},
        {"cena", Equal, "12,50", "C"},
        {"cena", Greater, "3", "C"},
        {"cena", AtMost, "3", "BAD"},
        {"cena", Between, "1,5;3", "BA"},
        {"cena", NotEmpty, "", "BAC"},
        {"dne", AtLeast, "1.2.2026", "A"},
        {"dne", Between, "1.1.2026;31.1.2026", "B"},
        {"dne", Empty, "", "CD"},
    };
    for (const auto& each : cases) {
        FilterList list;
        list.add(FilterEntry::of(each.field, each.comparison, each.typed));
        parts().setFilter(list.predicate(context(), parts()));
        EXPECT_EQ(shown(), each.rows) << list.text().toStdString();
    }
}

TEST_F(Filters, RefusesWhatIsNoValueAndNoField) {
    // A number must be one plain value: a second comma, an inner blank or a sum is refused.
    // Between needs both bounds for a number, unlike for text. "cena+1" is looked up as a name,
    // not worked out, hence the different error.
    const std::pair<FilterEntry, int> cases[] = {
        {FilterEntry::of("cena", Equal, "1,2,3"), kTypeMismatch},
        {FilterEntry::of("cena", Equal, "1 2"), kTypeMismatch},
        {FilterEntry::of("cena", Equal, "1+2"), kTypeMismatch},
        {FilterEntry::of("cena", Between, "5"), kTypeMismatch},
        {FilterEntry::of("cena", Contains, "5"), kTypeMismatch},
        {FilterEntry::of("dne", Equal, "31.2.2026"), kTypeMismatch},
        {FilterEntry::of("cena+1", Equal, "4"), kNameNotFound},
        {{"x", "cena", "!", "4"}, kInvalidArgument},
    };
    for (const auto& [entry, error] : cases) {
        FilterList list;
        list.add(entry);
        EXPECT_EQ(errorNumberOf([&] { list.predicate(context(), parts()); }), error)
            << list.text().toStdString();
    }
}

TEST_F(Filters, AndBindsBeforeOrAndALinkGoesWithItsCondition) {
    open().addfilter(FilterEntry::of("cena", Greater, "2", " a "));
    form->addfilter(FilterEntry::of("cena", Less, "10", " nebo "));
    // The link stands on the earlier condition and joins it to the next. A100 passes the first two
    // with its price of 3, and D1 comes in by its empty name. If OR bound first, D1 would be lost,
    // since its price is not above 2.
    form->addfilter({"EMPTY(dily.nazev)"});
    EXPECT_EQ(form->lcFilter, "cena > 2 .AND. cena < 10 .OR. EMPTY(dily.nazev)");
    EXPECT_EQ(shown(), "AD");
    EXPECT_EQ(parts().text("sjkpov"), "A100");

    form->delfilter("not there");
    // The " a " goes with the deleted condition, so "cena < 10 .OR. EMPTY(dily.nazev)" is left and
    // B 1234 returns. The current row must stay A100.
    form->delfilter("cena > 2");
    EXPECT_EQ(shown(), "BAD");
    EXPECT_EQ(parts().text("sjkpov"), "A100");
    EXPECT_EQ(form->toGrid->lnMaxFiltr, 2);
}

TEST(FilterList, HoldsTwentyDifferentConditions) {
    FilterList list;
    // number / 2 runs 0, 0, 1, 1 and so on up to 24. Repeats take no place, so the twentieth and
    // last condition kept is the one for 19.
    for (int number = 0; number < 50; ++number)
        list.add(FilterEntry::of("cena", Equal, QString::number(number / 2)));
    ASSERT_EQ(list.size(), 20);
    EXPECT_EQ(list.entries().back().lcExpr, "19");
}

TEST_F(Filters, TheButtonAsksForAConditionAndThenClearsAllButTheRestriction) {
    open().restrictRows([](const Row& row) { return row.text("sjkpov") != "CZ7"; });
    clickCell(*form->toGrid, 1, 3);
    {
        // The steps are set up before the click that opens the dialog. It starts with the clicked
        // cell's value, and "dvě" gives a message but leaves the dialog open, so "2" can be
        // entered after it.
        const WhenShown dialog("frmqfilter", [&](Form& quick) {
            EXPECT_EQ(member<TextBox>(quick, "txtValue").text(), "1,5");
            QStringList offered;
            for (const Choice& choice : member<ComboBox>(quick, "cmbOperator").choices())
                offered << choice.text;
            EXPECT_EQ(offered.first(), "Rovná se =") << "a number does not begin with anything";
            EXPECT_EQ(offered.filter("text").size(), 0);
            choose(member(quick, "cmbOperator"), "Větší než");
            enterText(quick, "txtValue", "dvě");
            pressKey(Qt::Key_Return);
            EXPECT_THAT(desktop.takeTexts(), testing::SizeIs(1));
            enterText(quick, "txtValue", "2");
            pressKey(Qt::Key_Return);
        });
        click(*form->loFiltrCmb);
    }
    // CZ7 costs 12.5 and would pass the condition, but the restriction still hides it.
    EXPECT_EQ(columnTexts(*form->toGrid, 1), QStringList{"A100"});
    EXPECT_TRUE(form->loFiltrCmb->llStav);

    click(*form->loFiltrCmb);
    EXPECT_EQ(shown(), "BAD");
    EXPECT_EQ(rowCount(*form->toGrid), 3);
    EXPECT_FALSE(form->loFiltrCmb->llStav);
}

TEST_F(Filters, AConditionThatCannotBeAppliedIsReportedAndStaysInTheList) {
    open().addfilter(FilterEntry::of("cena", Greater, "2"));
    form->addfilter(FilterEntry::of("neni", Equal, "1"));
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
    // The new condition stays in the list although it cannot be applied, while the rows still
    // follow the earlier "cena > 2".
    EXPECT_EQ(form->lacFilter.size(), 2);
    EXPECT_EQ(shown(), "AC");
    EXPECT_TRUE(form->loFiltrCmb->llStav) << "the filter before is in force";

    // Emptying the list first leaves no earlier filter to fall back on, so the next failure must
    // show all four rows.
    form->delfilter("ALL");
    form->addfilter(FilterEntry{"neni > 1"});  // a program's own condition
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
    EXPECT_EQ(shown(), "BACD");
    EXPECT_FALSE(form->loFiltrCmb->llStav) << "no filter is in force";
}

TEST_F(Filters, AFilterThatLeavesNothingCostsOnePass) {
    int looksAtA = 0;
    open().restrictRows([&](const Row& row) {
        looksAtA += row.text("sjkpov") == "A100";
        return true;
    });
    // Opening the form has already run the restriction, so the count starts again here. One look
    // at A100 then stands for one pass over the table.
    looksAtA = 0;
    form->addfilter(FilterEntry::of("cena", Greater, "99"));
    EXPECT_EQ(looksAtA, 1);
    EXPECT_TRUE(parts().atEnd());
    // The restriction refers to the local counter, and the form in the fixture outlives this body,
    // so it has to be taken off here.
    form->restrictRows({});
}

TEST_F(Filters, WorksOnAColumnThatShowsAnExpression) {
    open().grdproperties(true);
    // The condition names the column by the expression that grddefault binds; 12.5 * 2 = 25 leaves
    // CZ7 alone.
    form->addfilter(FilterEntry::of("dily.cena*2", Equal, "25"));
    EXPECT_EQ(shown(), "C");
}

}  // namespace
}  // namespace dms
