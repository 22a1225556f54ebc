/*
 * Checks the search dialog of a grid column, from the matching rules alone to the dialog with its
 * stored texts. search() picks the column by clicking a cell, opens the dialog and runs the steps
 * inside it; found() goes to the next hit and tells where the table then stands. The form stays
 * usable meanwhile, so the steps can look at both.
 */
#include "kvu_libs/classlbs/csearcher/column_search.h"
#include "tests/kvu_libs/classlbs/cforms/parts_form.h"
#include "tests/support/windows/when_shown.h"

namespace dms {
namespace {

class ColumnSearch : public WithPartsForm {
protected:
    // The steps must be set up before the click on the find button. Escape closes the dialog after
    // them, so they need not do so.
    void search(int column, const std::function<void(Form&)>& steps) {
        clickCell(*form->toGrid, 1, column);
        const WhenShown dialog("frmsearch", [&](Form& window) {
            steps(window);
            pressKey(Qt::Key_Escape);
        });
        click(*form->tools->ccmdFind);
    }
    // All four rows have a part number, so an empty result means that the table stands on no row.
    QString found() {
        pressKey(Qt::Key_Return);
        return parts().text("sjkpov");
    }
};

TEST(SearchRules, MatchByTheColumnsType) {
    // "říz" is just the start of the word "řízení" and fails as a whole word, while "čepy, čep"
    // passes by its second word. A date is compared from the beginning of its written form, so
    // "01.02" fits and "02" does not. Empty text matches no text but does match the number 0.
    const std::tuple<Value, SearchRequest, bool> cases[] = {
        {"Čep řízení", {"ŘÍZ"}, true},
        {"Čep řízení", {.text = "ŘÍZ", .matchCase = true}, false},
        {"Čep řízení", {.text = "říz", .wholeWord = true}, false},
        {"čepy, čep", {.text = "čep", .wholeWord = true}, true},
        {"Čep", {""}, false},
        {QDate(2026, 2, 1), {"01.02"}, true},
        {QDate(2026, 2, 1), {"02"}, false},
        {0, {""}, true},
    };
    for (const auto& [value, request, expected] : cases)
        EXPECT_EQ(searchTestFor(value.type(), request, {})(value), expected) << request.text.toStdString();
}

TEST_F(ColumnSearch, GoesOnInRecordOrderAndKeepsTheSorting) {
    open();
    const Order descending{"sjkpov", true};
    parts().setOrder(descending);
    // The order is read back from the cursor, so the later comparison is with what the cursor
    // really holds.
    const Order sorted = parts().order();
    search(2, [&](Form& window) {
        typeText("p");
        EXPECT_EQ(found(), "B 1234");
        EXPECT_EQ(found(), "A100");
        EXPECT_EQ(form->name->text(), "čep řízení") << "the form follows while the dialog is open";
        EXPECT_EQ(found(), "");
        EXPECT_EQ(found(), "");
        EXPECT_EQ(desktop.takeTexts(), QStringList(2, context().text("KVU101")));
        click(window, "chkWraparound");
        EXPECT_EQ(found(), "B 1234");

        choose(member(window, "cmbColumns"), "Cena");
        // 3 is a price in the table but -3 is not: a message comes and the row stays where it was.
        enterText(window, "cmbFindText", "-3");
        EXPECT_EQ(found(), "B 1234");
        EXPECT_EQ(desktop.takeTexts(), QStringList{context().text("KVU99")});
        enterText(window, "cmbFindText", "12,5");
        EXPECT_EQ(found(), "CZ7");
    });
    EXPECT_EQ(parts().order(), sorted);
    // Sorted downwards the rows are D1, CZ7, B 1234 and A100, so the hit CZ7 is the second grid
    // row.
    EXPECT_EQ(currentRow(*form->toGrid), 2);
}

TEST_F(ColumnSearch, KeepsFifteenTextsAndOutlivesADamagedHistory) {
    files().writeAll(userFile("frmsearch.src"), "this is no table");
    open();
    search(2, [&](Form& window) {
        // Each text is entered twice, the second time with trailing blanks, which must not count
        // as a new text. Of t1 to t17 the newest fifteen stay, from t17 down to t3.
        for (int number = 1; number <= 17; ++number) {
            for (const char* blanks : {"", "  "}) {
                enterText(window, "cmbFindText", QString("t%1%2").arg(number).arg(blanks));
                pressKey(Qt::Key_Tab);
            }
        }
    });
    // One error for the damaged file, though the texts are stored afterwards in a new one.
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(runPython("import dbfread, sys; r = list(dbfread.DBF(sys.argv[1]))\n"
                        "print(len(r), r[0]['TEXT'], r[0]['HLAVNI'], r[14]['TEXT'], r[14]['HLAVNI'])",
                        {userFile("frmsearch.src")})
                  .trimmed(),
              "15 t17 True t3 False");
    search(2, [](Form& window) { EXPECT_EQ(member<ComboBox>(window, "cmbFindText").itemText(0), "t17"); });
}

TEST_F(ColumnSearch, GivesNoMaskedColumnAway) {
    open().toGrid->column(3).masked = true;
    search(2, [](Form& window) { EXPECT_EQ(member<ComboBox>(window, "cmbColumns").count(), 2); });
    clickCell(*form->toGrid, 1, 3);
    // No dialog steps are set up here: a search in the masked column must end in a message.
    form->grdfind();
    EXPECT_EQ(desktop.takeTexts().size(), 1);
}

}  // namespace
}  // namespace dms
