/*
 * Works the stock list as a user would, from opening it through the menu entry to leaving it with
 * its cancel button. The first test searches, filters, resizes a column and saves a price, then
 * opens the list again to see what was kept. The second logs in as the apprentice and checks which
 * prices stay hidden in the grid and on the detail page.
 */
#include "host/window/menu/menu.h"
#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"
#include "tests/support/windows/when_shown.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

// Finds a column by the sklad field it shows, so the tests do not depend on the order of the
// columns.
int numberOf(const SortingGrid& grid, const QString& field) {
    return grid.columnBoundTo("sklad." + field)->number();
}

class TheStockList : public testing::Test, public TestWorkshop {
protected:
    explicit TheStockList(int user = sample::kAdvisor) : TestWorkshop(user) {}

    // The steps run while the form is shown, and the list is then left by its cancel button, so
    // each call is one complete visit.
    void open(const std::function<void(Form&, SortingGrid&)>& steps) {
        const WhenShown list("frmseznam", [&](Form& form) {
            steps(form, member<SortingGrid>(form, "Cgrid1"));
            click(form, "Ccmdstorno");
        });
        EXPECT_TRUE(openMenuEntry(*findMenuEntry("frmseznam"), host(), nullptr));
    }
};

TEST_F(TheStockList, SeeksFiltersSavesAndComesBackAsItWasLeft) {
    open([&](Form& form, SortingGrid& grid) {
        typeText("kv102");  // the part number's find box has the focus
        // Lower-case typing of the first characters is enough: "kv102" moves the cursor to
        // KV1021001.
        EXPECT_EQ(form.session().cursor("sklad").text("sjkpov"), "KV1021001");

        clickCell(grid, 1, numberOf(grid, "snazev"));
        // Must be waiting before ccmdFilter is clicked, because it fills in and confirms the
        // filter window that the click brings up.
        const WhenShown condition("frmqfilter", [](Form& builder) {
            enterText(builder, "txtValue", "Olej");
            click(builder, "Ccmdok");
        });
        click(form, "ccmdFilter");
        EXPECT_EQ(rowCount(grid), 5);
        grid.columnBoundTo("sklad.snazev")->setWidth(300);

        clickPage(member(form, "Cpageframe1"), 2);
        enterText(form, "txtsocena", "9,5");
        click(form, "ccmdSave");
        // Once the price is saved nothing is left to save, so the button goes grey.
        EXPECT_FALSE(member(form, "ccmdSave").isEnabled());
    });
    // Read through the fixture after the form has closed, so it shows that "9,5", typed with a
    // decimal comma, reached the table as 9.5.
    EXPECT_EQ(row("sklad", {{"sjkpov", "KV1011001"}}).number("socena"), 9.5_d);

    open([&](Form&, SortingGrid& grid) {
        EXPECT_EQ(grid.columnBoundTo("sklad.snazev")->width(), 300);
        EXPECT_GT(rowCount(grid), 5) << "a stored filter waits for the next change of the list";
    });
}

class TheApprenticesStockList : public TheStockList {
protected:
    // Only the user differs; the way of opening the list is inherited.
    TheApprenticesStockList() : TheStockList(sample::kApprentice) {}
};

TEST_F(TheApprenticesStockList, HidesThePurchasePrices) {
    open([&](Form& form, SortingGrid& grid) {
        EXPECT_EQ(cellText(grid, 1, numberOf(grid, "scena")), "");
        // The selling side stays readable, which shows that the blank cell above comes from hiding
        // one price and not from an empty row.
        EXPECT_EQ(cellText(grid, 1, numberOf(grid, "socena")), "18,00");
        clickPage(member(form, "Cpageframe1"), 2);
        EXPECT_EQ(member<QLineEdit>(form, "txtsncena").text().trimmed(), "");
        // The apprentice sees this price but cannot change it.
        EXPECT_FALSE(member(form, "txtsocena").isEnabled());
        EXPECT_EQ(member(form, "txtsncena").width(), member(form, "txtsocena").width())
            << "the same kind of price";
    });
}

}  // namespace
}  // namespace dms
