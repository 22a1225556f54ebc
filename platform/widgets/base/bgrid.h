#pragma once

#include "platform/widgets/grid/grid.h"

namespace dms {

/// The base grid: a Grid that remembers where the user last worked in it.
class bgrid : public Grid {
public:
    explicit bgrid(QWidget* parent, const QString& name = {});

    /// The alias of the grid's table.
    const QString& lcAlias() const { return recordSource(); }

    QString lcFindRet;          ///< the characters typed so far in a search by typing
    Value lcFilterValue = "";   ///< the right-clicked cell's value, until the next move; "" for a header
    RecordNumber lnAktRow = 0;  ///< the current record at the last change of row or column
    int lnMRow = 0;             ///< where the mouse last went down, from the form's top
    int lnMCol = 0;             ///< the same, from the form's left edge

protected:
    void AfterRowColChange() override;
    /// A mouse button has gone down on a header.
    virtual void HeaderMouseDown(GridColumn&) {}

private:
    class PressWatcher;
};

}  // namespace dms
