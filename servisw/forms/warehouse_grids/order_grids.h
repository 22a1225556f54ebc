#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/cjgrid.h"

// The grids of purchase-order lines.
namespace dms {

/// The lines of `skobjed` in ten fixed columns.
class cgridobjed : public Grid {
public:
    explicit cgridobjed(QWidget* parent, const QString& name = {});
};

/// Lines to choose from, in the cursor `skobjedzn`: the fields of `skobjed` and the choice `zvol`. Typing in
/// the part number or the name searches, and a double click calls the form's recedit(). The headers take the
/// colour of the shape `shpObjednavky` beside the grid.
class cgridobjed1 : public cjgrid {
public:
    static constexpr int kChoiceColumn = 10;

    explicit cgridobjed1(QWidget* parent, const QString& name = {});

protected:
    bool isSearchable(QChar key) const override { return key.isLetterOrNumber(); }
    void Init() override;
    bool KeyPress(const QKeyEvent& key) override;
    void CellDblClick(GridColumn& column) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace dms
