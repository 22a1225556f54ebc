#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"

namespace dms {

/// The wide list grid: 70 columns. It sorts with or without a sort mark and has the context menu on its
/// headers too. Enter, and a double click on a row, confirm through the form's button `Ccmdok`.
class cgrid : public SortingGrid {
public:
    static constexpr int kColumns = 70;

    explicit cgrid(QWidget* parent, const QString& name = {});

    /// Gives every column its width from the form's `lanColumnWidth`, and widens those that have the default
    /// width there to their widest value and their caption. The list names one field for each column, in
    /// the columns' order and separated by commas. The table is read once and its current record stays.
    void maxwidthcol(const QString& lcControlSourceList);

protected:
    void Init() override;
    bool enterPressed() override;
    void HeaderRightClick(GridColumn& column) override;
    /// A dragged column becomes the current one, as if its header had been clicked.
    void ColumnMoved(GridColumn& column) override;
    void CellClick(GridColumn& column) override;
    void CellDblClick(GridColumn& column) override;

private:
    void followScrolling();
};

}  // namespace dms
