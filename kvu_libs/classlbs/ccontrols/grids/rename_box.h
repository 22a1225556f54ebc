#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"

namespace dms {

/// The box in which the user types a new caption for a column; the form puts it over the header. Left with a
/// changed text, it calls the form's `renamecolumn1` and hides. Enter leaves it, and Esc drops the change.
class ctxtrencolumn : public TextBox, public TrackedControl {
public:
    ctxtrencolumn(QWidget* parent, SortingGrid& grid, const QString& name = "txtRenColumn");

    SortingGrid* loGrid;  ///< the grid whose current column is renamed

protected:
    void GotFocus() override;
    void LostFocus() override;
    bool KeyPress(const QKeyEvent& key) override;
};

}  // namespace dms
