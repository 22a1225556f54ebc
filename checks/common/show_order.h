#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"

namespace dms {

/// Puts the grid's table into an order and has the headers and the sort mark show it. Unlike a click on a
/// header, it leaves the focus where it is.
void showInOrder(SortingGrid& grid, const Order& order);

}  // namespace dms
