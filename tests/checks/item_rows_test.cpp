#include "checks/stock/item_rows.h"

#include "tests/checks/storekeeper.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ItemRows : public Storekeeper {};

TEST_F(ItemRows, TheMovementsOfAnItemComeByDateWithTheCodesOfTheirKinds) {
    Cursor& movements = stockTable("skarty");
    // Appended last, and older than the rest of the item's movements; a kind that the list of kinds lacks.
    movements.insert(
        {{"id", 9001}, {"poloz_id", kUnbalancedItem}, {"skod", 99}, {"ddat", QDate(2024, 12, 1)}});
    movements.insert({{"id", 9002}, {"poloz_id", 0}, {"skod", 10}, {"ddat", QDate(2024, 1, 1)}});
    const auto codeOf = movementCodes(stockTable("skodpoh"));
    const auto listed = [&](qint64 poloz_id) {
        QStringList rows;
        visitRowsOfItem(movements, poloz_id, [&](const Row& row) {
            rows << QString::number(row.integer("id")) + ' ' + codeOf(row).text();
        });
        return rows;
    };
    EXPECT_THAT(listed(kUnbalancedItem), ElementsAre("9001 99", "43 P10", "143 V21", "230 P10"));
    EXPECT_THAT(listed(0), IsEmpty());
}

}  // namespace
}  // namespace dms
