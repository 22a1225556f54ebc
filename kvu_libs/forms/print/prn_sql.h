#pragma once

#include <QBoxLayout>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/forms/print/rules/print_choices.h"
#include "platform/reports/printers.h"

namespace dms {

/// The base of print dialogs: the installed printers, and the controls for printer, copies, orientation and
/// page range, which work on `choices`. What printing and previewing do is left to the dialog.
class prn_sql : public Form {
public:
    using Form::Form;

    PrintChoices choices;
    std::vector<InstalledPrinter> lacPrinters;  ///< filled before Init

    /// The chosen printer's port; empty while none is chosen.
    QString lcPathPrint() const;

protected:
    bool Load() override;
    void createMembers() override;

    /// Adds a rounded frame under a bold heading to `layout`, and gives the layout inside it.
    QVBoxLayout& addFrame(QBoxLayout& layout, const QString& heading, const QString& key);
    ccmdobecny* addButton(QBoxLayout& layout, const QString& name, const QString& picture,
                          const QString& caption);

    QVBoxLayout* settings_ = nullptr;  ///< the column of frames
    QVBoxLayout* actions_ = nullptr;   ///< the buttons above the closing one
    QHBoxLayout* printerRow_ = nullptr;
    ccombobox* cmbPrinter = nullptr;
    cspinner* spnPKop = nullptr;           ///< copies
    coptiongroup* Optiongroup1 = nullptr;  ///< all pages, or a range
    ccmdobecny* cmdPrint = nullptr;
    ccmdobecny* cmdPreview = nullptr;

private:
    void createPrinterFrame();
    void createRangeFrame(QBoxLayout& row);
    void createButtons(QVBoxLayout& column);
};

}  // namespace dms
