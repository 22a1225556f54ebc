/*
 * Opens the warehouse grids through their menu entry and checks sorting, searching and how little
 * is read. Expected part numbers and counts come from the fixture's own query of the main
 * warehouse, so they follow the sample data. The second test also watches the session's cursors
 * and the grid's row callback to see which rows are really fetched.
 */
#include <QScrollBar>
#include <set>

#include "host/window/menu/menu.h"
#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"
#include "platform/tables/guards.h"
#include "platform/values/text.h"
#include "tests/support/windows/when_shown.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

constexpr int kPartNumber = 1;

class TheWarehouseGrids : public testing::Test, public TestWorkshop {
protected:
    // Hands the steps the form and its first grid, then closes the form, so each test leaves no
    // window behind.
    void open(const std::function<void(Form&, SortingGrid& cards)>& steps) {
        const WhenShown grids("frmgridy", [&](Form& form) {
            steps(form, member<SortingGrid>(form, "grdKarty"));
            form.close();
        });
        EXPECT_TRUE(openMenuEntry(*findMenuEntry("cgridkarty"), host(), nullptr));
    }

    // Trimmed, because the values are compared with cell texts and a padded field would not match.
    QStringList partNumbers(const Record& wanted) {
        QStringList numbers;
        for (const Record& item : rows("sklad", wanted))
            numbers << trim(item.text("sjkpov"));
        return numbers;
    }
};

TEST_F(TheWarehouseGrids, ShowSortAndSeekTheWarehousesItems) {
    QStringList sorted = partNumbers({{"sklad_id", sample::kMainWarehouse}});
    std::ranges::sort(sorted);
    open([&](Form& form, SortingGrid& cards) {
        EXPECT_EQ(rowCount(cards), sorted.size());
        // The first click on the header sorts upwards and the second downwards, so the first row
        // shows the smallest and then the largest part number.
        clickHeader(cards, kPartNumber);
        EXPECT_EQ(cellText(cards, 1, kPartNumber), sorted.front());
        clickHeader(cards, kPartNumber);
        EXPECT_EQ(cellText(cards, 1, kPartNumber), sorted.back());

        clickCell(cards, 1, kPartNumber);
        typeText("1102");  // after the warehouse's prefix
        EXPECT_EQ(trim(form.session().cursor("sklad").text("sjkpov")), sample::kShortPart);
        // The cursor and the grid's current row must agree after the search.
        EXPECT_EQ(cellText(cards, currentRow(cards), kPartNumber), sample::kShortPart);
    });
}

TEST_F(TheWarehouseGrids, CopyNoTableAndReadOnlyTheRowsInSight) {
    const int items = static_cast<int>(rows("sklad", {{"sklad_id", sample::kMainWarehouse}}).size());
    open([&](Form& form, SortingGrid& cards) {
        DataSession& session = form.session();
        EXPECT_FALSE(session.cursor("vsklad").path().isEmpty()) << "the own cards are the table itself";
        EXPECT_EQ(session.cursor("vyd_tmp").recordCount(), 12);
        const Cursor& waiting = session.cursor("skobjedzn");
        EXPECT_GT(waiting.recordCount(), 0);
        // Each waiting line must have sklv below skusy; a line with both at 5 would fail.
        waiting.forEach([](const Row& line) { EXPECT_LT(line.number("sklv"), line.number("skusy")); });

        auto& own = member<SortingGrid>(form, "grdVlKarty");
        EXPECT_EQ(rowCount(own), 0) << "a page out of sight has read nothing yet";
        clickPage(member(form, "pgfGridy"), 2);
        EXPECT_EQ(rowCount(own), items);

        clickPage(member(form, "pgfGridy"), 1);
        // A set, so a row styled several times, once for each cell for example, counts once.
        std::set<RecordNumber> read;
        cards.rowStyle = [&](const Row& row) {
            read.insert(row.recordNumber());
            return CellLook{};
        };
        // Halfway down the list, away from the rows that were shown when the page opened.
        cards.verticalScrollBar()->setValue(items / 2);
        // Paints at once, before the counts below are compared.
        cards.viewport()->repaint();
        EXPECT_GT(read.size(), 0u);
        // Allows two screens of rows and two more: a viewport 400 high with rows of 20 gives 2 *
        // 400 / 20 + 2 = 42, so fewer than 42 different rows may be read.
        EXPECT_LT(read.size(), 2u * cards.viewport()->height() / cards.rowHeights() + 2);
    });
}

}  // namespace
}  // namespace dms
