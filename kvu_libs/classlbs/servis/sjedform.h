#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/cjgrid.h"
#include "kvu_libs/classlbs/servis/scprgfform.h"

namespace dms {

/// A code list in one grid. All changes wait in the table's buffer until the user saves or reverts them
/// together, so moving never asks.
///
/// A subclass sets the record source and the columns of `Cjgrid` in its createMembers(), and makes its sort
/// mark directly on the form. The page frame, which has no tabs, and OK are hidden until a subclass shows
/// them. Enter or a double click in the grid presses OK while that is shown, and else Edit.
class sjedform : public scprgfform {
public:
    sjedform(Context& caller, const QString& name, Session session = Session::Callers);

    /// Save and Revert are enabled exactly while the value differs from the one on entry.
    void objlostfocus(const ValueChange& change) override { enableSaveAndRevert(change.differs()); }
    /// Checks no mandatory controls.
    bool recsave(bool llAll = false, QWidget* loObj = nullptr) override;
    void recrevert(bool llAll = false) override;
    void recnew() override;
    /// The deletion waits in the buffer.
    bool recdelete() override;
    bool recordsave() override;
    /// Whether any row has buffered changes, whatever the filter.
    bool changerecord(const QString& lcAlias = {}) override;
    /// Keeps only the form's position.
    void grdsave() override;
    /// Edit and Delete are enabled while a row is current.
    void grdafterrowcolchange() override;

    cjgrid* Cjgrid = nullptr;

protected:
    void createMembers() override;
    /// Restores the layout, hides Properties and Edit, removes the unused columns and sorts by the first.
    bool Init() override;
    bool asksBeforeMoving() const override { return false; }

private:
    /// The row of the latest deletion that waits in the buffer.
    RecordNumber deletedRow_ = 0;
};

}  // namespace dms
