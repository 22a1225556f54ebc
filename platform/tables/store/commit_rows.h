#pragma once

#include <chrono>

#include "platform/tables/commit/commit.h"
#include "platform/tables/store/table_store.h"

namespace dms::tables {

/// One table's share of a commit: rows, or all that was done to it since beginRewrite().
struct TableWrite {
    TableStore* store;
    RowWrites rows;
};

/// The one way by which changes reach tables on the disk: all of them or, when it throws, none. The caller
/// holds the locks of the rows. `lockWait` is how long to wait for the right to append.
void commitRows(std::span<TableWrite> tables, Durability durability, std::chrono::milliseconds lockWait);

}  // namespace dms::tables
