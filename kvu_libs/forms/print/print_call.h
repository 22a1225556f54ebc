#pragma once

#include <QMap>

#include "platform/suite/context.h"
#include "platform/suite/signature.h"

class QWidget;

// How a module prints (docs/printing.md). It selects its cursor and calls
//
//     runPrintDialog(context(), {.lcCaption = "Skladové účty", .lcReport = "ucty.frx", .loForm = this});
namespace dms {

/// The values of `goQV.iPrn_set_Provedeno`.
enum PrintOutcome { kNothingPrinted = 0, kPrinted = 1, kPreviewed = 2 };

/// What every call of the print dialog says.
struct PrintCall {
    enum Orientation { kPortrait = 1, kLandscape = 2 };

    QString lcFor;              ///< an expression that picks the records; empty: all
    QString lcCaption;          ///< of the dialog
    QString lcReport;           ///< name of the report definition; the extension LBX marks labels
    QWidget* loForm = nullptr;  ///< the dialog is centred over it
    QString lcAlias;            ///< the cursor to print; empty: the selected one
    int lnOrient = 0;           ///< an Orientation; any other value leaves the choice to the dialog
    QString lcExport;           ///< a .pdf, .doc, .xls or .htm file to be written after printing
    /// What the report may read beside the cursor, by object: {"ofrmzak", {{"czak", ...}}} gives it
    /// `ofrmzak.czak`. The object "" holds plain variables.
    QMap<QString, Record> variables;
};

/// Several reports in one PDF.
struct ReportSet {
    QStringList laReports;  ///< file names, each with its extension
    int lnPublRPEX = 0;     ///< 1: later calls add to the same file; 0: this call finishes it
    int lnTPDF = 0;         ///< written by the dialog: the user's own choice of PDF output
};

/// The parameter object: a call that also presets the dialog, or has it act without showing itself.
struct PrintParameters : PrintCall {
    /// Any other value shows the dialog.
    enum Mode { kShowDialog = 0, kPrintAtOnce = 1, kPreviewAtOnce = 2, kSendAtOnce = 3, kSignAtOnce = 4 };

    int lnZpus = kShowDialog;
    QString lcPrinter;           ///< empty: the default printer
    int lnPocKop = 0;            ///< copies; 0 is 1
    QString lcExpr;              ///< lines of printer settings that hold over the dialog's
    int lnFormat = 0;            ///< a paper number; 0: none
    int lnDuplex = 0;            ///< 1 one-sided, 2 long edge, 3 short edge; 0: the user's saved choice
    Decimal lnHpos;              ///< moves the printed objects to the right, in units of 0.0979 mm
    Decimal lnVpos;              ///< and down
    std::optional<int> lnClose;  ///< 1: the dialog stays open after an action; absent: the user's choice

    /// Sending is offered when this is true, or when it is present and there is a contact.
    std::optional<bool> llSend;
    QString lcEmail;           ///< the contact that the message form gets
    QString lcTelefon;         ///< a phone number: the contact when there is no e-mail address
    QString lcHeader;          ///< subject and text of the message
    int lnSendZpus = 0;        ///< 0 by the contact, 1 SMS, 2 e-mail
    QString lcSender;          ///< of the e-mail
    bool llNoOpenPdf = false;  ///< the PDF that is sent is not opened in a viewer
    QString lcPassw;           ///< needed to open the PDF that is sent

    std::optional<SignatureData> oSignature;  ///< without it, nothing can be signed
    bool lnEpodpis = false;                   ///< the signature box starts ticked
    QString cSessionLabel;                    ///< handed to the signature component

    std::optional<ReportSet> loReports;
    QString lcFileNamePdf;      ///< name of the PDF in the user's folder; empty: the report's
    QString lcFilenamePdfArch;  ///< full path of an archive copy that is made after printing
    QString lcPovExp;           ///< the export kinds on offer, between commas; empty: all
};

/// Opens the print dialog `prn_set` in the caller's data session, and returns when it has closed, has acted
/// by itself, or has told the user why it cannot start. The work area that was selected before is selected
/// again. The result is also in `goQV.iPrn_set_Provedeno`.
PrintOutcome runPrintDialog(Context& context, const PrintCall& call);
PrintOutcome runPrintDialog(Context& context, PrintParameters& parameters);
/// The dialog writes to the parameter object, so a constant one would be taken for a plain call.
template <std::same_as<PrintParameters> Constant>
PrintOutcome runPrintDialog(Context& context, const Constant& parameters) = delete;

}  // namespace dms
