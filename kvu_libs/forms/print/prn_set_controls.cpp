// The controls that the print dialog adds to its base.
#include <QPageSetupDialog>
#include <QPrinter>

#include "kvu_libs/forms/print/prn_set.h"
#include "platform/widgets/bound_members.h"
#include "platform/widgets/modal.h"

namespace dms {

// The base has to run first: it creates cmbPrinter, printerRow_, settings_ and actions_, which the
// rest of this method and its helpers fill.
void prn_set::createMembers() {
    prn_sql::createMembers();
    cmdparam1 = new ccmdprop(cmbPrinter->parentWidget(), "cmdparam1");
    cmdparam1->setText(text("KVU461"));
    cmdparam1->onClick = [this] { setUpPage(); };
    printerRow_->addWidget(cmdparam1);
    // Qt's tab order follows creation, and this button is created after all the base's controls.
    // Without this line it would come after them instead of next to the printer list.
    setTabOrder(cmbPrinter, cmdparam1);
    createOptions();
    createActions();
}

void prn_set::createOptions() {
    QVBoxLayout& duplex = addFrame(*settings_, "Clabelbold1", "KVU10255");
    auto* cboDuplex = new ccombobox(duplex.parentWidget(), "cboDuplex");
    cboDuplex->setChoices({{text("KVU10256"), 1}, {text("KVU10257"), 2}, {text("KVU10258"), 3}});
    cboDuplex->setControlSource(boundTo(choices.duplex));
    duplex.addWidget(cboDuplex);

    chkPDF = new ccheckbox(this, "chkPDF", text("KVU10214"), boundTo(choices.pdf));
    chkEpodpis = new ccheckbox(this, "chkEpodpis", "Elektronicky podepsat:", boundTo(choices.sign));
    auto* chkClose = new ccheckbox(this, "chkClose", text("KVU10190"), boundTo(choices.keepOpen));
    // Both ticks decide what the paper controls allow. chkClose needs no handler, because
    // finishAction reads its value only when an action ends.
    chkPDF->onChange = chkEpodpis->onChange = [this] { refresh_podle_checku(); };
    for (ccheckbox* box : {chkPDF, chkEpodpis, chkClose})
        settings_->addWidget(box);
    settings_->addStretch();
}

void prn_set::createActions() {
    cmdPrint->onClick = [this] { print(); };
    cmdPreview->onClick = [this] { preview(); };
    Cmdo_Exporty = addButton(*actions_, "Cmdo_Exporty", "export", text("KVU252"));
    Cmdo_Exporty->onClick = [this] { openExportForm(); };
    ccmdSend = addButton(*actions_, "ccmdSend", "send", "&Odeslat");
    ccmdSend->onClick = [this] { send(); };

    // The base's buttons were created before the check boxes, so the order is stated anew.
    // chkClose and cmdKonec are looked up by name, as their creators keep them only in local
    // variables; a renamed control must be renamed here too.
    const QList<QWidget*> order{findMember(*this, "chkClose"), cmdPrint, cmdPreview, Cmdo_Exporty, ccmdSend,
                                findMember(*this, "cmdKonec")};
    for (qsizetype next = 1; next < order.size(); ++next)
        setTabOrder(order[next - 1], order[next]);
}

// Needs report_ to be set. A tick for either signing or PDF turns the paper controls off; for
// labels the page range stays off even on paper.
void prn_set::refresh_podle_checku() {
    const bool onPaper = !choices.sign && !choices.pdf;
    cmdPrint->setText(choices.sign ? "Podpis + tisk" : text("KVU15"));
    cmdPreview->setVisible(onPaper);
    spnPKop->setEnabled(onPaper);
    cmbPrinter->setEnabled(onPaper);
    cmdparam1->setEnabled(onPaper);
    Optiongroup1->setEnabled(onPaper && !report_->isLabels());
    // Has to follow the setEnabled calls, because the page spinners read Optiongroup1->isEnabled()
    // when they refresh.
    refresh();
}

void prn_set::setUpPage() {
    // Given a real printer, Qt's dialog would start on that one's default paper instead of ours.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(choices.paper.value_or(PrinterSettings().paper));
    printer.setPageOrientation(choices.isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageSetupDialog dialog(&printer);
    // A report brings its own margins and fills its own sheets.
    for (const char* unused : {"topMargin", "pagesPerSheetCombo"}) {
        // These are object names inside Qt's own dialog, so a control that is not found is passed
        // over. Hiding the parent takes the whole group away with its labels.
        if (const QWidget* control = dialog.findChild<QWidget*>(unused))
            control->parentWidget()->hide();
    }
    // Cancelling leaves paper and orientation as they were.
    if (execOverActiveWindow(dialog) != QDialog::Accepted)
        return;
    const QPageLayout page = printer.pageLayout();
    choices.paper = page.pageSize();
    choices.orientation =
        page.orientation() == QPageLayout::Landscape ? PrintCall::kLandscape : PrintCall::kPortrait;
    // Lets the orientation buttons of the base show what was chosen in the page set-up.
    refresh();
}

}  // namespace dms
