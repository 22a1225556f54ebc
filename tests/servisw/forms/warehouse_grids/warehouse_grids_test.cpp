/*
 * Works the warehouse grids inside a live form with simulated clicks and keys, then checks the
 * cursor's rows, the form's call log and the desktop's bells and messages. Each test makes its
 * cursor first and then calls open(), which builds a GridTrialForm around the grid or panel and
 * lets the test set columns before the form is shown. The cursors hold the same four parts, so the
 * expected rows follow from their numbers and names. Whether a typed key moves the cursor or
 * reaches the form depends on chkIncSearch.
 */
#include <QBoxLayout>

#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "servisw/forms/warehouse_grids/movement_grids.h"
#include "servisw/forms/warehouse_grids/order_grids.h"
#include "servisw/forms/warehouse_grids/stock_grids.h"
#include "servisw/forms/warehouse_grids/three_way_choice.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Has all that any of the grids looks for, and notes what they call.
class GridTrialForm : public cbaseform, public StockItemFinder {
public:
    using Fill = std::function<QWidget*(GridTrialForm&)>;

    // The fill function is only stored here; createMembers() runs it once the tick box and the
    // save button exist.
    GridTrialForm(Context& caller, Fill fill) : cbaseform(caller, "frmzkouska"), fill_(std::move(fill)) {}

    void FindKarta(const QString& begin, SortingColumn& column) override {
        // Typing "1" behind the prefix "AB" in the first column is logged as "AB1 in Column1".
        calls << begin + " in " + column.name;
    }
    void recedit() override { calls << "edit"; }
    void objlostfocus(const ValueChange& change) override {
        // A choice that goes from 0 to 2 is logged as "0>2".
        calls << displayText(change.lcOldValue) + ">" + displayText(change.value);
    }
    // Empties the log as it returns it, so that a later check sees only newer calls.
    QStringList takeCalls() { return std::exchange(calls, {}); }

    QStringList calls;
    ccheckbox* chkIncSearch = nullptr;
    Button* cmdsave = nullptr;

protected:
    void createMembers() override {
        cbaseform::createMembers();
        Ccmdok->onClick = [this] { calls << "ok"; };
        addBar(new ccmgedits(this));
        body->addWidget(chkIncSearch = new ccheckbox(this, "chkIncSearch"));
        // With the box ticked, keys seek in the cursor; tests that clear it expect FindKarta()
        // calls instead.
        chkIncSearch->setValue(1);
        body->addWidget(cmdsave = new Button(this, "cmdsave"));
        // Starts disabled, so that the credit note test can see the grid enable it.
        cmdsave->setEnabled(false);
        body->addWidget(fill_(*this), 1);
        new cntordermark(this);
        resize(1250, 500);
    }
    void Destroy() override {}

private:
    Fill fill_;
};

class WarehouseGrids : public testing::Test, public TestWorkshop {
protected:
    // The grid is made inside the fill function, which refers to locals of this call. It therefore
    // has to run before createForm() returns, and `held` is null until then. The form is kept in
    // the fixture, so the returned reference lasts as long as that form.
    template <class Held>
    Held& open(const std::function<void(Held&)>& design = [](Held&) {}) {
        Held* held = nullptr;
        form = createForm<GridTrialForm>(context(), [&](GridTrialForm& holder) {
            design(*(held = new Held(&holder, "held")));
            return held;
        });
        showWindow(*form);
        return *held;
    }

    /// Four parts in place of whatever has that alias.
    Cursor& parts(const QString& alias, const Structure& structure) {
        session().close(alias);
        Cursor& rows = session().createCursor(alias, structure, {{"sjkpov", "sjkpov"}, {"snazev", "snazev"}});
        // The order of insertion differs from both sort orders, so a sort shows. By number,
        // compared as text, the rows are AB10, AB12, AB2, AB3; by name they are Brzda, Filtr,
        // Guma, Olej.
        const char* values[][2] = {{"AB2", "Filtr"}, {"AB12", "Olej"}, {"AB10", "Brzda"}, {"AB3", "Guma"}};
        for (const auto& [number, name] : values)
            rows.insert({{"sjkpov", number}, {"snazev", name}});
        // Leaves the first row current; the credit note test sets `sexist` on it right away.
        rows.first();
        return rows;
    }

    Structure stockFields() {
        return Structure::parse(
            "sjkpov C(20), snazev C(30), sprocena N(10,2), skusy N(8,2), srezer N(8,2), sjedno C(3), smisto "
            "C(10), zvol N(1), sexist N(1)");
    }

    cgridkarty& openCards() {
        // The blanks behind the prefix do not get into the sought text: "1" is sought as "AB1".
        context().warehouse().prefix = "AB   ";
        parts("sklad", stockFields());
        return open<cgridkarty>([](cgridkarty& grid) {
            grid.column(1).lcOrder = "sjkpov";
            grid.column(2).lcOrder = "snazev";
        });
    }

    FormPtr<GridTrialForm> form;
};

TEST_F(WarehouseGrids, CardsAreSoughtBehindThePrefixAsTheUserTypes) {
    cgridkarty& grid = openCards();
    const Cursor& cards = table("sklad");

    clickCell(grid, 1, 4);
    typeText("1");  // neither a tag nor an order: there is nothing to seek in
    EXPECT_EQ(cards.text("sjkpov"), "AB2");

    clickCell(grid, 1, 1);
    typeText("1");
    // "AB1" fits both AB10 and AB12, and AB10 comes first in the order by number.
    EXPECT_EQ(cards.text("sjkpov"), "AB10");
    EXPECT_EQ(grid.oOrderMark()->oHeader(), &grid.column(1));
    typeText("2");
    // The second key came within the pause, so it extends the sought text to "AB12".
    EXPECT_EQ(cards.text("sjkpov"), "AB12");

    clock.wait(1500ms);
    typeText("-");  // does not prolong the pause
    clock.wait(1000ms);
    // By now 2500 ms have passed since the last digit but only 1000 ms since the "-". The search
    // starts anew with "AB2", which it would not do if the "-" had counted.
    typeText("2");
    EXPECT_EQ(cards.text("sjkpov"), "AB2");
    // AB2 stands behind AB10 and AB12, because the grid is now sorted by number.
    EXPECT_EQ(currentRow(grid), 3);
}

TEST_F(WarehouseGrids, CardsHandKeysToTheFormAndSortByHeader) {
    cgridkarty& grid = openCards();
    form->chkIncSearch->setValue(0);
    // Column 1 seeks with the prefix, column 2 without it. Column 4 has no order, so its key goes
    // to Column1, but again without the prefix.
    for (const int column : {1, 2, 4}) {
        clickCell(grid, 1, column);
        typeText("1");
    }
    pressKey(Qt::Key_Return);
    doubleClickCell(grid, 2, 2);
    EXPECT_THAT(form->calls, ElementsAre("AB1 in Column1", "1 in Column2", "1 in Column1", "edit", "edit"));

    QStringList firstRows;
    // The clicks sort by name upwards, then downwards, and then return to the order of insertion,
    // where Filtr is first.
    for (int click = 0; click < 3; ++click) {
        clickHeader(grid, 2);
        firstRows << cellText(grid, 1, 2);
    }
    EXPECT_THAT(firstRows, ElementsAre("Brzda", "Olej", "Filtr"));
}

TEST_F(WarehouseGrids, OwnCardsSearchTheColumnLastTypedIn) {
    const Cursor& cards = parts("karty", stockFields());
    auto& grid = open<cgridvlkarty>([](cgridvlkarty& made) {
        made.setRecordSource("karty");
        made.column(1).controlSource = "karty.SJKPOV";
        made.column(2).controlSource = "snazev";
        made.column(2).lcOrder = "snazev";
        made.column(3).controlSource = "skusy";
    });

    form->chkIncSearch->setValue(0);
    // Column 3 has no order of its own. Its key goes to Column1 at first, and to Column2 once that
    // column has been typed in.
    for (const int column : {3, 2, 3}) {
        clickCell(grid, 1, column);
        typeText("x");
    }
    EXPECT_THAT(form->takeCalls(), ElementsAre("x in Column1", "x in Column2", "x in Column2"));

    form->chkIncSearch->setValue(1);
    typeText("G");
    EXPECT_EQ(cards.text("snazev"), "Guma");
    // The key was typed in column 3, yet the focus has moved to the column that was searched.
    EXPECT_EQ(grid.activeColumn(), &grid.column(2));

    // Return edits the card from column 10 but presses the form's OK button from column 60.
    for (const int column : {10, 60}) {
        grid.focusColumn(grid.column(column));
        pressKey(Qt::Key_Return);
    }
    EXPECT_THAT(form->calls, ElementsAre("edit", "ok"));
}

TEST_F(WarehouseGrids, CreditNoteRowsAreChosenUnlessTheirItemIsGone) {
    Cursor& rows = parts("vyd_tmp", stockFields());
    // Only the first row gets the mark; the other three count as rows whose item is gone.
    rows.set("sexist", 1);
    auto& grid = open<cgriddobrop>([](cgriddobrop& made) {
        made.setRecordSource("vyd_tmp");
        made.column(1).controlSource = "zvol";
        made.column(11).controlSource = "skusy";
    });

    clickCell(grid, 2, 2);
    pressKey(Qt::Key_Space);
    clickCell(grid, 2, 1);
    EXPECT_EQ(rows.integer("zvol"), 0);
    // The key and the click are each refused, with one bell and one message apiece.
    EXPECT_EQ(desktop.bells, 2);
    EXPECT_EQ(desktop.takeTexts().size(), 2);
    EXPECT_FALSE(form->cmdsave->isEnabled());

    clickCell(grid, 1, 11);
    // The row is not chosen yet, so the 3 is not taken. Space then chooses the row even from
    // column 11, and the 4 is stored.
    typeText("3");
    EXPECT_EQ(rows.integer("skusy"), 0);
    pressKey(Qt::Key_Space);
    typeText("4");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(rows.integer("skusy"), 4);

    // Space had set the choice to 1, so this click takes it back to 0. The save button stays
    // enabled all the same.
    clickCell(grid, 1, 1);
    EXPECT_EQ(rows.integer("zvol"), 0);
    EXPECT_TRUE(form->cmdsave->isEnabled());
    pressKey(Qt::Key_Space);
    EXPECT_EQ(rows.integer("zvol"), 1) << "one key, one flip";
}

TEST_F(WarehouseGrids, OrderLinesAreTickedSoughtAndEdited) {
    // The fields come from the stored table, so the trial cursor has the same ones plus the
    // choice.
    const Cursor& stored = session().openFrom(context().dataPath("sklady\\sklady.dbc"), "skobjed");
    Cursor& lines = parts("skobjedzn", stored.structure() + Structure::parse("zvol N(1)"));
    lines.update({{"skusy", 3}, {"scena", 2.5_d}});
    auto& grid = open<cgridobjed1>([](cgridobjed1& made) { made.column(2).lcOrder = "snazev"; });
    EXPECT_EQ(headerTexts(grid).size(), 12);
    // Column 11 shows 3 × 2.5; the decimal sign may be a comma or a point.
    EXPECT_EQ(cellText(grid, 1, 11).replace(',', '.'), "7.50");

    clickCell(grid, 1, 6);
    typeText("9");
    clickCell(grid, 1, cgridobjed1::kChoiceColumn);
    // The 9 typed in column 6 has not changed the quantity.
    EXPECT_EQ(lines.integer("skusy"), 3);
    EXPECT_THAT(form->takeCalls(), ElementsAre("0>1"));

    clickCell(grid, 1, 2);
    typeText("Ol");
    EXPECT_EQ(lines.text("snazev"), "Olej");

    doubleClickCell(grid, 1, 3);
    doubleClickCell(grid, 1, cgridobjed1::kChoiceColumn);
    // Only the edits are counted, since work on the choice column can log value changes as well.
    EXPECT_EQ(form->calls.count("edit"), 2);
}

TEST_F(WarehouseGrids, ReceiptButtonsArePressedInTheirRow) {
    const Cursor& rows = parts("prijem", stockFields());
    QStringList pressed;
    auto& grid = open<cgridprijem>([&](cgridprijem& made) {
        made.setRecordSource("prijem");
        // Reads the cursor at the moment of the press, which shows whether the pressed row was
        // already current.
        made.column(9).onPress = [&] { pressed << rows.text("snazev"); };
    });
    EXPECT_EQ(grid.column(9).columnOrder(), 5);

    clickCell(grid, 2, 9);
    // Moves from AB12 to AB10, so Space presses the button of Brzda. The click in column 2
    // afterwards must press nothing.
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Space);
    clickCell(grid, 1, 2);
    EXPECT_THAT(pressed, ElementsAre("Olej", "Brzda"));
}

TEST_F(WarehouseGrids, ThreeWayChoicesAreStoredAndReported) {
    parts("volby", stockFields());
    Grid& grid = *open<cntoptsklpol>([](cntoptsklpol& panel) {
                      panel.Grdoptsklpol1->setRecordSource("volby");
                      panel.Grdoptsklpol1->column(1).controlSource = "snazev";
                      panel.Grdoptsklpol1->column(2).controlSource = "zvol";
                  }).Grdoptsklpol1;

    clickCell(grid, 1, 1);
    typeText("x");
    EXPECT_THAT(form->calls, IsEmpty());

    clickCell(grid, 2, 2);  // the middle of the cell
    pressKey(Qt::Key_Down);
    // Of these keys only the 3 is a choice; the 7 and the 4 leave no report. The Space after them
    // reports a choice of 1.
    typeText("374");
    pressKey(Qt::Key_Space);
    EXPECT_THAT(form->calls, ElementsAre("0>2", "0>3", "0>1"));
    // The click in the middle of row 2 stored a 2 for AB12.
    EXPECT_EQ(rows("volby", {{"zvol", 2}}).at(0).text("snazev"), "Olej");
}

}  // namespace
}  // namespace dms
