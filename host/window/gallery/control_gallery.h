/*
 * Declares a form that is itself the listener and host its sample controls call. The rec and grd
 * methods pass their own name to note() and change no data, whereas objlostfocus also writes out
 * the old and new value, and renamecolumn with renamecolumn1 really alters a heading.
 */
#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/rename_box.h"
#include "platform/widgets/controls/containers.h"

namespace dms {

/// Shows every control of the control library on a throwaway copy of the stock items. What the controls ask
/// of their form is written into a line at the bottom.
class ControlGallery : public Form,
                       public ChangeListener,
                       public RecordActions,
                       public ListActions,
                       public StateFilter,
                       public GridHost,
                       public ColumnActions {
public:
    explicit ControlGallery(Context& context);

    void objlostfocus(const ValueChange& change) override;

    void recnew() override { note("recnew"); }
    void recedit() override { note("recedit"); }
    bool recdelete() override;
    bool recsave(bool, QWidget*) override;
    void recrevert(bool) override { note("recrevert"); }

    void grdfind() override { note("grdfind"); }
    void grdfilter(bool) override { note("grdfilter"); }
    void grdprint() override { note("grdprint"); }
    void grdproperties(bool) override { note("grdproperties"); }
    void grdFilterStav(Button&) override { note("grdFilterStav"); }

    void renamecolumn(SortingGrid& grid) override;
    void renamecolumn1(SortingGrid& grid) override;
    // Noted like the others, so the column stays in the grid.
    void delcolumn(SortingGrid&) override { note("delcolumn"); }
    void grdcopytoclipboard(SortingGrid&) override { note("grdcopytoclipboard"); }
    void grdexportdata(SortingGrid&) override { note("grdexportdata"); }
    void grdquickfilter() override { note("grdquickfilter"); }

protected:
    bool Load() override;
    void createMembers() override;

private:
    void fillFields(QWidget& page);
    void fillButtons(QWidget& page);
    void fillPanels(QWidget& page);
    void fillGrid(QWidget& page, SortingGrid& grid);
    void note(const QString& event);

    // A reference into the caller's session, which therefore has to outlive the form's Load.
    const Cursor& stock_;
    // Null until createMembers has filled the pages; note() uses it without a test.
    Label* lastEvent_ = nullptr;
    // Null until the first renaming, then kept for later ones; the form owns it as its parent.
    ctxtrencolumn* renameBox_ = nullptr;
};

}  // namespace dms
