#pragma once

#include <span>

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"

// What the warehouse grids have in common.
namespace dms {

/// One column as its grid class fixes it.
struct ColumnDesign {
    int number;
    const char* captionKey;  ///< null: no caption
    int width;
    const char* controlSource = "";  ///< empty: the holding form binds it
};

/// Dresses the columns, adding those that the grid lacks, and puts them first, in the order of the list.
void applyColumnDesigns(Grid& grid, std::span<const ColumnDesign> designs);

/// The column that was made with this number; null once a form has removed it.
SortingColumn* designedColumn(const SortingGrid& grid, int columnID);

/// The member of that name in the grid's container; null when there is none.
QWidget* neighbourOf(const Grid& grid, const QString& name);

/// The letter or digit that the key types, if it does.
std::optional<QChar> typedLetterOrDigit(const QKeyEvent& key);

/// Whether typing in the column has an order to seek in: its own, or the one in force.
bool canSeekFrom(const SortingColumn& column);

}  // namespace dms
