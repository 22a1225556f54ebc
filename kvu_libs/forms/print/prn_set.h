#pragma once

#include "kvu_libs/classlbs/cforms/layout/layout_file.h"
#include "kvu_libs/forms/print/prn_sql.h"
#include "kvu_libs/forms/print/rules/print_output.h"
#include "programs/forms/zmenavelikosti.h"

namespace dms {

/// The print dialog. Modules open it through runPrintDialog(); see docs/printing.md.
///
/// In an automatic mode Init does the work and then refuses the form, so that it never shows.
class prn_set : public prn_sql {
public:
    prn_set(Context& context, const PrintCall& call, PrintOutcome* outcome = nullptr);
    /// `parameters` must outlive the dialog.
    prn_set(Context& context, PrintParameters& parameters, PrintOutcome* outcome = nullptr);

    /// The last error that came up while the settings file was read; such errors are not reported.
    std::optional<Error> toErr;
    zmenavelikosti Zmenavelikosti{*this};

    /// What a running dialog prints, and its outputs. Hosts find `_pdf` and `_doc` there.
    const PrintedReport& report() const { return *report_; }
    PrintOutput output() const { return {context(), *report_, choices}; }

    /// Reads the user's settings or, with a `stem`, preferably the shipped ones of that name. False when the
    /// file had a row that could not be taken.
    bool grdload(const QString& stem = {});
    void grdsave();

    void handleError(const Error& error) override;

protected:
    void createMembers() override;
    bool Init() override;
    void Unload() override;

private:
    bool isReportSet() const { return loPrn_.loReports && !loPrn_.loReports->laReports.isEmpty(); }
    QStringList reportNames() const;

    // The start.
    void takeChoices();
    void choosePrinter();
    bool openReport(const QString& alias);
    bool runAutomaticMode();
    void prepareToShow();
    void place();
    bool refuse(const QString& message, const QString& titleKey);

    // The controls.
    void createOptions();
    void createActions();
    /// Refresh by the check boxes: a PDF or a signature leaves nothing to choose about paper.
    void refresh_podle_checku();
    void setUpPage();

    // The actions.
    void print();
    void preview();
    void send();
    void openExportForm();
    /// Nothing when the action could not begin; the dialog then stays open.
    std::optional<PrintOutput::Result> signOrPrint(bool forSending);
    bool requirePrinter();
    void setOutcome(PrintOutcome outcome);
    void finishAction();

    PrintParameters plainCall_;  ///< stands in for the parameter object of a call that has none
    PrintParameters& loPrn_;
    PrintOutcome* outcome_;
    std::optional<PrintedReport> report_;
    /// The host's `prn_set` before this one took it.
    const Form* dialogBefore_ = context().variables.prn_set;
    /// The caller's work area, which is selected again when the dialog goes.
    const int areaBefore_ = session().selectedArea();
    bool choicesTaken_ = false;

    ccheckbox* chkPDF = nullptr;
    ccheckbox* chkEpodpis = nullptr;  ///< electronic signature
    ccmdprop* cmdparam1 = nullptr;    ///< page set-up
    ccmdobecny* Cmdo_Exporty = nullptr;
    ccmdobecny* ccmdSend = nullptr;
};

}  // namespace dms
