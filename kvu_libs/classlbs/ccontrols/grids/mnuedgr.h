#pragma once

namespace dms {

class SortingGrid;

/// The grids' context menu, for the grid's loAktColumn(). It offers what the grid's form can do (see
/// ColumnActions and ListActions), and does not open when that is nothing. It returns when the chosen action
/// has run. The menu is named "mnuedgr", and each entry as the form's operation.
void mnuedgr(SortingGrid& grid);

}  // namespace dms
