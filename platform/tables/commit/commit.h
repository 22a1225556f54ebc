#pragma once

#include "platform/tables/commit/table_files.h"

namespace dms::tables {

enum class Durability { SurvivesKill, OnDisk };

struct CommitShare {
    TableFiles* files;
    bool rewritten;  ///< it has been changed in place since makeBackups()
};

/// Applies the staged writes of all the tables or, when it throws, of none (docs/commit-protocol.md). The
/// caller holds their commit locks. Either way a table may be left marked for recover() to tidy up.
void commitFiles(const std::vector<CommitShare>& shares, Durability durability);

}  // namespace dms::tables
