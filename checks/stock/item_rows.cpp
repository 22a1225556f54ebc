/*
 * Gathers an item's record numbers by date before it visits any row, and builds the function that
 * labels a movement with its code.
 */
#include "checks/stock/item_rows.h"

#include <map>

namespace dms {

void visitRowsOfItem(const Cursor& table, qint64 poloz_id, const EditableView::Visit& visit) {
    if (poloz_id == 0)
        return;
    // Equal keys in a multimap stay in order of insertion, which keeps rows of one date in table
    // order.
    std::multimap<QDate, RecordNumber> rows;
    table.forEach({{"poloz_id", poloz_id}},
                  [&](const Row& row) { rows.emplace(row.date("ddat"), row.recordNumber()); });
    for (const auto& [date, row] : rows)
        visit(*table.rowAt(row));
}

std::function<Value(const Row&)> movementCodes(const Cursor& skodpoh) {
    QHash<qint64, QString> functions;
    skodpoh.forEach([&](const Row& kind) { functions[kind.integer("skod")] = kind.text("sfunkce"); });
    return [functions](const Row& movement) {
        return Value(functions.value(movement.integer("skod")) + movement.number("skod").toString());
    };
}

}  // namespace dms
