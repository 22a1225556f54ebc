#pragma once

#include "platform/widgets/grid/grid.h"

namespace dms {

/// Moves a table to its first row. When the grid shows that table, the row comes from the grid's list, so
/// that a new filter costs one pass over the table however few rows it leaves.
inline void goToFirstRowOf(Cursor& table, Grid& grid) {
    if (grid.source() == &table)
        table.goTo(grid.firstRecord());
    else
        table.first();
}

}  // namespace dms
