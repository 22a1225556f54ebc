/*
 * These helpers read the warehouses into plain entries, narrow them to those the user may enter,
 * and format an id for key searches.
 */
#include "servisw/forms/code_lists/warehouses.h"

#include "platform/tables/guards.h"
#include "platform/values/text.h"

namespace dms {

std::vector<WarehouseEntry> readWarehouses(Cursor& sklady) {
    const KeepPosition position(sklady);
    // Dropping the index order makes the scan follow the stored order; the position guard is
    // already in place.
    sklady.setOrder({});
    std::vector<WarehouseEntry> all;
    sklady.forEach([&](const Row& row) {
        all.push_back({row.number("sklad_id").toInt(), row.text("nazev"), row.number("znacka_id").toInt()});
    });
    return all;
}

std::vector<WarehouseEntry> enterableWarehouses(const HostConfiguration& rights,
                                                const std::vector<WarehouseEntry>& all) {
    std::vector<WarehouseEntry> enterable;
    std::ranges::copy_if(all, std::back_inserter(enterable),
                         [&](const WarehouseEntry& each) { return rights.mayEnterWarehouse(each.sklad_id); });
    return enterable;
}

QString warehouseKey(int sklad_id) {
    constexpr int kKeyWidth = 10;
    // Id 12 becomes eight padding characters and "12". The fixed width keeps the account that
    // follows at the same place in every key.
    return padLeft(QString::number(sklad_id), kKeyWidth);
}

}  // namespace dms
