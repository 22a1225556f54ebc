#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/grid_protocol.h"
#include "platform/widgets/base/image.h"
#include "platform/widgets/controls/containers.h"

namespace dms {

/// The sort mark: an arrow on the header of the column by which a grid is sorted. Make it in the grid's
/// container and leave it out of the layout; it places itself at every refresh.
class cntordermark : public Container, public SortMark {
public:
    explicit cntordermark(QWidget* parent, const QString& name = "Cntordermark1");

    GridColumn* oHeader() const override;
    void setHeader(GridColumn* column) override;
    void place() override;
    void refresh() override;

    int iorder = 0;  ///< 1 ascending, 2 descending; for a column that has no sort state of its own
    bimage* imgAscending;
    bimage* imgDescending;

protected:
    void Destroy() override { setHeader(nullptr); }

private:
    QPointer<Grid> grid_;
    GridColumn* column_ = nullptr;
};

}  // namespace dms
