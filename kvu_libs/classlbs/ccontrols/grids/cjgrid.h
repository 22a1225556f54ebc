#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"

namespace dms {

/// The grid of the code lists: 20 columns and no horizontal scroll bar. It sorts only beside a sort mark,
/// searches for blanks too, and reports changed cells to the form. Enter goes to the control of the form's
/// edit panel `cntNew` that is bound as the cell is.
class cjgrid : public SortingGrid {
public:
    static constexpr int kColumns = 20;

    explicit cjgrid(QWidget* parent, const QString& name = {});

    void setorder(SortingColumn& column) override;

protected:
    bool canSort() const override { return oOrderMark() != nullptr; }
    bool isSearchable(QChar key) const override { return key == u' ' || SortingGrid::isSearchable(key); }

    void Init() override;
    bool enterPressed() override;
    void CellChange(GridColumn& column, const Value& valueOnEntry) override;
};

}  // namespace dms
