/*
 * Spreads a brand master's codes over the brand's other warehouses, and merges part types into the
 * codes of one warehouse. copyToBrand collects the master's live rows by code, has replaceCodes
 * adjust each sibling, and commits the result itself. mergePartTypes leaves its changes in the
 * buffer for the caller to save.
 */
#include "servisw/forms/code_lists/catalogue/marketing_codes.h"

#include <map>

#include "platform/tables/guards.h"
#include "platform/tables/transaction.h"

namespace dms {
namespace {

using RowsByCode = std::map<QString, Record>;

/// In ascending order; empty for a warehouse without a brand.
std::vector<int> warehousesOfSameBrand(const std::vector<WarehouseEntry>& warehouses, int sklad_id) {
    const auto own = std::ranges::find(warehouses, sklad_id, &WarehouseEntry::sklad_id);
    std::vector<int> ids;
    if (own == warehouses.end() || own->znacka_id == 0)
        return ids;
    for (const WarehouseEntry& each : warehouses) {
        if (each.znacka_id == own->znacka_id)
            ids.push_back(each.sklad_id);
    }
    std::ranges::sort(ids);
    return ids;
}

/// Writes only the rows that differ, and takes a deleted row of the same code before it adds one.
void replaceCodes(Cursor& sklkat, int sklad_id, RowsByCode wanted) {
    // Set before the comparison below, which takes in whole records: with the master's sklad_id
    // left in, every row would differ.
    for (auto& [code, row] : wanted)
        row.set("sklad_id", sklad_id);

    for (const RecordNumber number : sklkat.findAll({{"sklad_id", sklad_id}})) {
        sklkat.goTo(number);
        // extract() takes the code out of `wanted`, so what is left after the loop are the codes
        // to insert. A second row with the same code finds nothing and is removed.
        if (const auto kept = wanted.extract(sklkat.text("smarkkod"))) {
            if (sklkat.isDeleted())
                sklkat.recall();
            if (sklkat.record() != kept.mapped())
                sklkat.update(kept.mapped());
        } else if (!sklkat.isDeleted()) {
            sklkat.remove();
        }
    }
    for (const auto& [code, row] : wanted)
        sklkat.insert(row);
}

}  // namespace

// With warehouses 8, 3 and 5 in one brand the sorted ids are 3, 5, 8, so 3 is the master. The
// empty check must come before front().
bool isBrandMaster(const std::vector<WarehouseEntry>& warehouses, int sklad_id) {
    const std::vector<int> brand = warehousesOfSameBrand(warehouses, sklad_id);
    return !brand.empty() && brand.front() == sklad_id;
}

void copyToBrand(Cursor& sklkat, const std::vector<WarehouseEntry>& warehouses, int master) {
    if (!isBrandMaster(warehouses, master))
        return;
    DataSession& session = sklkat.session();
    const KeepPosition position(sklkat);
    const KeepSettings settings(session);
    sklkat.setFilter({});
    // Deleted rows must be visible for replaceCodes to recall them, so the master's own deleted
    // rows are skipped by hand below.
    session.settings().hideDeleted = false;

    RowsByCode codes;
    sklkat.forEach({{"sklad_id", master}}, [&](const Row& row) {
        if (!row.isDeleted())
            codes[row.text("smarkkod")] = row.record();
    });

    Transaction transaction(session);
    for (const int sibling : warehousesOfSameBrand(warehouses, master)) {
        if (sibling != master)
            replaceCodes(sklkat, sibling, codes);
    }
    sklkat.commit(Rows::All);
    transaction.commit();
}

void mergePartTypes(Cursor& sklkat, int sklad_id, const Cursor& partTypes) {
    const KeepPosition position(sklkat);
    sklkat.setFilter({});
    partTypes.forEach([&](const Row& type) {
        const Record key{{"sklad_id", sklad_id}, {"smarkkod", type.text("TypeCode")}};
        if (!sklkat.find(key))
            sklkat.insert(key);
        // Found or just inserted, the type's row is the current one here.
        sklkat.set("kat_nazev", type.value("TypeName"));
        if (sklkat.value("kat_dny").isEmpty() && !type.value("TypeSafety").isEmpty())
            sklkat.set("kat_dny", type.value("TypeSafety"));
    });
}

}  // namespace dms
