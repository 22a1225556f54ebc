#pragma once

#include <QGridLayout>

#include "kvu_libs/forms/export/export_run.h"
#include "platform/widgets/form.h"
#include "programs/general/cmy_func.h"

namespace dms {

/// The export form: writes what the print dialog is about to print as one file, and closes.
class frmExporty : public Form {
public:
    /// Both are the print dialog's. The viewer option is written back to `choices`.
    frmExporty(Context& context, const PrintedReport& report, PrintChoices& choices);

    QString _cesta;   ///< the target folder
    QString _soubor;  ///< the file's name, without its extension
    cmy_func Cmy_func1{context()};

protected:
    void createMembers() override;
    bool Init() override;
    void Destroy() override;

private:
    void createTarget(QBoxLayout& whole);
    void createKinds(QBoxLayout& whole);
    void addKindButton(QGridLayout& grid, const ExportKind& kind, int row, int column);

    /// Buttons: offers to make a missing folder, and enables the kinds that can be written.
    void _tlacitka();
    bool isTargetNamed() const;
    void chooseFolder();

    const PrintedReport& report_;
    PrintChoices& choices_;
};

}  // namespace dms
