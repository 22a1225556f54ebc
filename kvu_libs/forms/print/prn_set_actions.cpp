// What the print dialog's buttons and automatic modes do.
#include <QMenu>

#include "kvu_libs/forms/export/frmexporty.h"
#include "kvu_libs/forms/print/preview_window.h"
#include "kvu_libs/forms/print/prn_set.h"
#include "kvu_libs/forms/print/rules/output_files.h"
#include "kvu_libs/forms/print/rules/signing.h"
#include "kvu_libs/forms/send/frmsend_mess.h"
#include "platform/values/text.h"
#include "platform/widgets/busy_cursor.h"

namespace dms {
namespace {

// The menu's exec blocks until it closes, so the entries can write to the local wish. Closing it
// without a choice leaves Nothing, the same answer as the last entry gives.
SignedBefore askAboutSignedDocument() {
    QMenu menu;
    SignedBefore wish = SignedBefore::Nothing;
    const auto offer = [&](const QString& caption, SignedBefore meaning) {
        menu.addAction(caption, [&wish, meaning] { wish = meaning; });
    };
    offer("Již je podepsáno - ukázat/vytisknout podepsaný dokument", SignedBefore::ShowIt);
    offer("Znovu podepsat", SignedBefore::SignAgain);
    offer("Vytisknout bez podpisu", SignedBefore::PrintUnsigned);
    menu.addSeparator();
    offer("...žádná akce", SignedBefore::Nothing);
    menu.exec(QCursor::pos());
    return wish;
}

}  // namespace

// Reports one outcome in two places, the caller's pointer and the host's goQV, and skips whichever
// is null.
void prn_set::setOutcome(PrintOutcome outcome) {
    if (outcome_)
        *outcome_ = outcome;
    if (context().goQV)
        context().goQV->iPrn_set_Provedeno = outcome;
}

void prn_set::finishAction() {
    // In an automatic mode the dialog is not running, so there is nothing to release. A keepOpen
    // of 1 leaves a running dialog open for another action.
    if (isRunning() && !choices.keepOpen)
        release();
}

bool prn_set::requirePrinter() {
    if (choices.lcPrinter.isEmpty())
        output().refusePrinter("KVU257");
    return !choices.lcPrinter.isEmpty();
}

std::optional<PrintOutput::Result> prn_set::signOrPrint(bool forSending) {
    // A dialog that is not running heeds the sign tick only in the mode kSignAtOnce. In other
    // modes it goes straight on to the output below.
    const bool modeSigns = isRunning() || loPrn_.lnZpus == PrintParameters::kSignAtOnce;
    if (choices.sign && modeSigns) {
        const Signing signing = signDocument(context(), loPrn_, report_->lcReport(), askAboutSignedDocument);
        if (signing == Signing::Refused)
            return std::nullopt;
        if (signing == Signing::Handled)
            return PrintOutput::Result{};
    }
    // Checked after signing, because a signature that handled everything returns before a printer
    // is needed. PDF output has to pass it too, since choices.pdf is not consulted here.
    if (!requirePrinter())
        return std::nullopt;
    const PrintOutput::Result result = [&] {
        const BusyCursor busy;
        return output().print(forSending);
    }();
    // Only success is reported. A failed output still returns a Result, with done false, unlike
    // the nullopt of an action that never began.
    if (result.done)
        setOutcome(kPrinted);
    return result;
}

void prn_set::print() {
    if (signOrPrint(false))
        finishAction();
}

void prn_set::preview() {
    if (!requirePrinter())
        return;
    std::optional<Document> pages;
    attemptOutput(context(), "Náhled nelze zobrazit.", [&] {
        const BusyCursor busy;
        pages = output().preview();
    });
    // pages stays empty when the layout threw, and then no window opens.
    if (pages && runForm<PreviewWindow>(context(), std::move(*pages), loPrn_.lcCaption))
        setOutcome(kPreviewed);
    finishAction();
}

void prn_set::send() {
    const auto result = signOrPrint(true);
    if (!result)
        return;
    // The path is empty after a failed output, after a signing that handled everything, and after
    // a report went into a collection that stays open.
    if (result->lcFile.isEmpty()) {
        context().desktop.show({.text = "Zpráva nebyla odeslána, protože nevznikl soubor PDF.",
                                .title = text("KVU54"),
                                .icon = Icon::Warning});
    } else {
        std::optional<bool>& glSend = context().variables.glSend;
        // A value in glSend outranks the mode: with false even kSendAtOnce is not silent. While it
        // is empty, lnZpus decides.
        const bool silent = glSend.value_or(loPrn_.lnZpus == PrintParameters::kSendAtOnce);
        // A caller that knows only the phone number offers sending by it.
        const QString& contact = trim(loPrn_.lcEmail).isEmpty() ? loPrn_.lcTelefon : loPrn_.lcEmail;
        runForm<frmsend_mess>(context(), MessageParameters{.loForm = this,
                                                           .lcKontakt = contact,
                                                           .lcText = loPrn_.lcHeader,
                                                           .lcHeader = loPrn_.lcHeader,
                                                           .lcFile = result->lcFile,
                                                           .llTichy = silent,
                                                           .lnSendZpus = loPrn_.lnSendZpus,
                                                           .lcSender = loPrn_.lcSender});
        if (glSend)
            glSend = true;
    }
    finishAction();
}

// Neither reports an outcome nor closes the dialog, unlike the other actions. report_ must be set,
// since it is dereferenced.
void prn_set::openExportForm() {
    const KeepSelection selection(session());
    runForm<frmExporty>(context(), *report_, choices);
}

}  // namespace dms
