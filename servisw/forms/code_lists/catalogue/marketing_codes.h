#pragma once

#include "servisw/forms/code_lists/warehouses.h"

// The rules of the marketing codes. `sklkat` is their table, buffered; each function sees all of its rows and
// leaves its current row and filter as they were.
namespace dms {

/// The warehouse id of the codes that hold for every warehouse.
inline constexpr int kCommonCodes = 0;

/// The warehouses of a brand share one catalogue, which is kept in its master: the one with the lowest id. A
/// warehouse without a brand is no master.
bool isBrandMaster(const std::vector<WarehouseEntry>& warehouses, int sklad_id);

/// Gives the brand's other warehouses exactly the codes of that master, all of them or none. Does nothing for
/// a warehouse that is no master. The buffer must be empty.
void copyToBrand(Cursor& sklkat, const std::vector<WarehouseEntry>& warehouses, int master);

/// Merges the importer's part types into a warehouse's codes, in the buffer. A code that exists gets the new
/// description, and the days of stock only when it has none.
void mergePartTypes(Cursor& sklkat, int sklad_id, const Cursor& partTypes);

}  // namespace dms
