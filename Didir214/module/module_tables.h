#pragma once

#include <vector>

#include "platform/tables/definition.h"
#include "platform/values/row.h"

// The module's own tables, and what the executable carries of them (the folders Data and DataInc).
namespace dms {

inline constexpr auto kSettingsTable = "NastProh214";   ///< one row of settings
inline constexpr auto kFluidsTable = "ProhlObjCis214";  ///< the workshop's order numbers of fluids
inline constexpr auto kBranchTable = "nast_214";        ///< the warehouse of each branch

/// Relative to the data root.
QString moduleTablePath(const QString& table);

struct TableTemplate {
    QString fileName;  ///< under which it is copied out
    TableDefinition definition;
};

/// Of the settings table or the fluids table.
TableTemplate builtInTemplate(const QString& table);

/// The rows that the fluids table is to have in this version.
std::vector<Record> shippedFluids();

}  // namespace dms
