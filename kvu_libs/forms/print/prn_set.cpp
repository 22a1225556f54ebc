// The print dialog's life: its start, its settings file and its end.
#include "kvu_libs/forms/print/prn_set.h"

#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "kvu_libs/classlbs/cforms/error_report.h"
#include "kvu_libs/forms/print/rules/output_files.h"
#include "kvu_libs/forms/print/rules/printer_choice.h"
#include "platform/os/paths.h"
#include "platform/values/text.h"

namespace dms {
namespace {

using namespace std::chrono_literals;

// Names both the form and its settings file.
constexpr auto kName = "prn_set";
constexpr int kExportRight = 220;

// The static type of the call selects the constructor, and so decides whether the dialog works on
// a copy or on the caller's own object.
template <class Call>
PrintOutcome runDialog(Context& context, Call& call) {
    PrintOutcome outcome = kNothingPrinted;
    runForm<prn_set>(context, call, &outcome);
    return outcome;
}

}  // namespace

PrintOutcome runPrintDialog(Context& context, const PrintCall& call) {
    return runDialog(context, call);
}

PrintOutcome runPrintDialog(Context& context, PrintParameters& parameters) {
    return runDialog(context, parameters);
}

// A plain call is copied into a parameter object with default values, and loPrn_ refers to that
// copy. The rest of the class then handles one type, and prepareToShow() recognises a plain call
// by comparing addresses.
prn_set::prn_set(Context& context, const PrintCall& call, PrintOutcome* outcome)
    : prn_sql(context, kName), plainCall_{call}, loPrn_(plainCall_), outcome_(outcome) {}

// Here loPrn_ is the caller's object, so what the dialog writes, such as lnTPDF, reaches the
// caller.
prn_set::prn_set(Context& context, PrintParameters& parameters, PrintOutcome* outcome)
    : prn_sql(context, kName), loPrn_(parameters), outcome_(outcome) {}

QStringList prn_set::reportNames() const {
    return isReportSet() ? loPrn_.loReports->laReports : QStringList{loPrn_.lcReport};
}

// A false result means that no dialog is shown: either the start was refused with a message, or an
// automatic mode has already done the work.
bool prn_set::Init() {
    setOutcome(kNothingPrinted);
    const Cursor* rows =
        trim(loPrn_.lcAlias).isEmpty() ? session().selected() : session().find(trim(loPrn_.lcAlias));
    if (!rows)
        return refuse(text("KVU10212"), "KVU54");
    takeChoices();
    if (lacPrinters.empty())
        return refuse(text("KVU253"), "KVU54");
    session().select(rows->alias());

    choosePrinter();
    // The order matters: the automatic modes use the opened report and the printer and choices set
    // above.
    if (!openReport(rows->alias()) || runAutomaticMode())
        return false;
    context().variables.prn_set = this;
    prepareToShow();
    return true;
}

bool prn_set::refuse(const QString& message, const QString& titleKey) {
    context().desktop.show({.text = message, .title = text(titleKey), .icon = Icon::Information});
    return false;
}

// Later sources override earlier ones: first the host's print mode, then the user's saved
// settings, then what the call dictates.
void prn_set::takeChoices() {
    if (context().goQV && !isReportSet())
        choices.pdf = context().goQV->n_rezimTisku == 1;
    grdload();
    // A report set always goes to PDF. The exchange keeps the user's own choice in lnTPDF and
    // forces 1 for this run; Unload() puts the choice back before saving.
    if (isReportSet())
        loPrn_.loReports->lnTPDF = std::exchange(choices.pdf, 1);
    // Values outside 1 to 3, such as the default 0, leave the saved choice.
    if (loPrn_.lnDuplex >= 1 && loPrn_.lnDuplex <= 3)
        choices.duplex = loPrn_.lnDuplex;
    if (loPrn_.lnClose)
        choices.keepOpen = *loPrn_.lnClose != 0;
    // A ticked box without signature data is ignored.
    choices.sign = loPrn_.oSignature && loPrn_.lnEpodpis;
    choices.copies = std::max(1, loPrn_.lnPocKop);
    choicesTaken_ = true;
}

void prn_set::choosePrinter() {
    QString reportsOwn;
    // When the report's own printer cannot be read, the name stays empty and the dialog still
    // starts.
    guarded([&] { reportsOwn = nacti_def_prn(context(), reportNames().front()); });
    // A printer named by the call takes the place of the system's default printer as a candidate.
    const bool named = !trim(loPrn_.lcPrinter).isEmpty();
    choices.lcPrinter = startingPrinter(
        lacPrinters, named ? loPrn_.lcPrinter : context().printers->defaultPrinter(), reportsOwn);
}

bool prn_set::openReport(const QString& alias) {
    const QStringList names = reportNames();
    QStringList definitions;
    for (const QString& name : names) {
        // The first name decides for the whole set whether labels or ordinary reports are sought.
        // One missing definition refuses the entire call.
        definitions << findReport(context(), name, namesLabels(names.front()));
        if (definitions.back().isEmpty()) {
            context().desktop.bell();
            return refuse(text("KVU254") + '\n' + trim(text("KVU255")) + ' ' + name, "KVU75");
        }
    }
    if (!attemptOutput(context(), "Sestavu nelze otevřít.",
                       [&] { report_.emplace(context(), loPrn_, alias, definitions); }))
        return false;

    // The call's orientation wins, then a landscape setting in the report's definition. A
    // definition that is not landscape changes nothing, so the choice made so far stands.
    if (loPrn_.lnOrient == PrintCall::kPortrait || loPrn_.lnOrient == PrintCall::kLandscape)
        choices.orientation = loPrn_.lnOrient;
    else if (PrinterSettings::parse(report_->defexpr()).landscape)
        choices.orientation = PrintCall::kLandscape;
    return true;
}

// True means that the call is finished, even if it was turned away as busy. Modes outside 1 to 4,
// such as 0, give false and lead to the visible dialog.
bool prn_set::runAutomaticMode() {
    const int mode = loPrn_.lnZpus;
    if (mode < PrintParameters::kPrintAtOnce || mode > PrintParameters::kSignAtOnce)
        return false;

    const bool prints = mode == PrintParameters::kPrintAtOnce || mode == PrintParameters::kSignAtOnce;
    // While another print dialog is registered, an automatic call is refused, except printing at
    // once (mode 1) with loSession set. A preview (mode 2) is refused in that case too.
    const bool collects = mode == PrintParameters::kPrintAtOnce && context().variables.loSession;
    if (dialogBefore_ && !collects) {
        context().desktop.show(
            {.text = "Odkaz na prn_set je obsazen (" + fileNameOf(report_->lcReport()) + ")",
             .title = prints ? "Sestavu nelze vytisknout..." : "Náhled nelze zobrazit...",
             .icon = Icon::Warning,
             .timeout = 5s});
        return true;
    }

    // Registered before acting; Unload() restores the earlier dialog.
    context().variables.prn_set = this;
    if (mode == PrintParameters::kSignAtOnce)
        choices.sign = 1;
    if (prints)
        print();
    else if (mode == PrintParameters::kPreviewAtOnce)
        preview();
    else
        send();
    return true;
}

void prn_set::prepareToShow() {
    setWindowTitle(trim(loPrn_.lcCaption) + "  [" + upper(stemOf(reportNames().front())) + "]");
    chkPDF->setEnabled(!isReportSet());
    const bool hasContact = !trim(loPrn_.lcEmail + loPrn_.lcTelefon).isEmpty();
    ccmdSend->setVisible(loPrn_.llSend && (*loPrn_.llSend || hasContact));
    const HostConfiguration* host = context().goQV;
    // The host's rights function decides when there is one. Otherwise the button is enabled unless
    // the call already names an export file.
    Cmdo_Exporty->setEnabled(host && host->upp_posQV ? host->upp_posQV(kExportRight)
                                                     : trim(loPrn_.lcExport).isEmpty());

    // A parameter object without signature data cannot sign. A plain call skips this branch and is
    // judged by the report alone.
    if (&loPrn_ != &plainCall_ && !loPrn_.oSignature) {
        chkEpodpis->setEnabled(false);
    } else if (!report_->isReadyForSigning()) {
        choices.sign = 0;
        chkEpodpis->setEnabled(false);
        chkEpodpis->setToolTip("Tisková sestava není přizpůsobena elektronickému podpisu");
    }
    refresh_podle_checku();
    place();
    cmdPrint->setFocus();
}

void prn_set::place() {
    adjustSize();
    // A factor of 1 leaves the sizes alone.
    if (const Decimal factor = context().variables.ini_rozl; factor != 1) {
        Zmenavelikosti.ZmenaVelikosti(true, factor);
        // Ticks and icons do not shrink with the rest. A hidden form's layouts still hold the old sizes.
        for (QWidget* each : findChildren<QWidget*>())
            each->updateGeometry();
        for (QLayout* each : findChildren<QLayout*>())
            each->invalidate();
        // The window may grow to fit the recomputed layouts but does not shrink here. Centring
        // comes last because it needs the final size.
        resize(size().expandedTo(sizeHint()));
    }
    centreOver(*this, loPrn_.loForm ? loPrn_.loForm->window() : nullptr);
}

// Without a stem the user's own settings file is preferred, with one the shipped default of that
// name. Just a rejected file gives false: an exception is kept in toErr and counts as success, so
// the dialog goes on with the choices it has.
bool prn_set::grdload(const QString& stem) {
    try {
        LayoutFile file(context(), stem.isEmpty() ? kName : stem, LayoutFile::Fields::WithoutKind);
        file.onError = [this](const Error& error) { toErr = error; };
        using enum LayoutFile::Preference;
        return file.load(rememberedChoices(choices), stem.isEmpty() ? UsersFile : ShippedDefault) !=
               LayoutFile::Outcome::Rejected;
    } catch (const Error& error) {
        toErr = error;
        return true;
    }
}

void prn_set::grdsave() {
    // The second argument is false when the call dictated keepOpen, since that value is then not
    // the user's own.
    LayoutFile(context(), kName, LayoutFile::Fields::WithoutKind)
        .save(rememberedChoices(choices, !loPrn_.lnClose).rows());
}

void prn_set::handleError(const Error& error) {
    reportFormError(context(), error, objectName());
}

// Undoes what Init() changed outside the dialog. The user's PDF choice must be back before
// grdsave(), or the value forced for a report set would be saved as the user's own.
void prn_set::Unload() {
    context().variables.prn_set = dialogBefore_;
    // The defaults must not replace a file that was never read.
    if (choicesTaken_) {
        if (isReportSet())
            choices.pdf = loPrn_.loReports->lnTPDF;
        grdsave();
    }
    session().selectArea(areaBefore_);
}

}  // namespace dms
