#pragma once

#include "kvu_libs/classlbs/ccontrols/find_file.h"
#include "kvu_libs/classlbs/ccontrols/panels/progress_panel.h"
#include "kvu_libs/classlbs/cforms/layout/layout_properties.h"
#include "platform/widgets/grid/grid.h"

namespace dms {

/// Asks for a file and exports a grid's rows to it as an XLSX workbook: the visible columns as they stand on
/// the screen, but none that is masked. It remembers the last export's file and its own position.
class find_export : public find_file {
public:
    find_export(Context& context, QWidget* loForm, Grid& loGrid);

    /// Exports to the file in the name box, offers to open it and hides the dialog. When the export fails,
    /// the user is told why, a file of that name stays as it was, and the dialog stays open.
    void export_xls();
    void grdload();
    void grdsave();

    QString lcFileXls;  ///< the file of the last export
    ccntprubeh* Ccntprubeh = nullptr;

protected:
    void createMembers() override;
    bool Init() override;
    void Destroy() override { grdsave(); }

private:
    LayoutProperties remembered();
    void browseWorkbooks();
    void writeFile();
    void showProgress(double percent, const QString& message);

    Grid& loGrid_;
};

}  // namespace dms
