/*
 * Takes one document through the signature component and turns the component's results into
 * messages and a Signing value for the caller. signDocument first makes sure that the component is
 * active and that signature data came with the call, then looks for an earlier signed PDF, and
 * signs only when there is none or the user wants it signed again. The same component object
 * serves both steps, and its result fields are read after each call.
 */
#include "kvu_libs/forms/print/rules/signing.h"

#include "platform/widgets/base/show_file.h"

namespace dms {
namespace {

using namespace std::chrono_literals;

constexpr auto kNotSigned = "Elektronický podpis nebyl proveden";

QString failureText(int result, const comm_signature& component) {
    return QString::number(result) + " - " + component.cErrorMessage;
}

/// Empty when the document has not been signed.
QString signedFile(const Context& context, comm_signature& component, const SignatureData& document) {
    const int result = component._is_signed({.cis_dok = document.cis_dok,
                                             .apl_id = context.goQV ? context.goQV->apl_id : 0,
                                             .klic1 = document.klic1});
    if (result != comm_signature::kDone)
        context.desktop.show(
            {.text = failureText(result, component), .title = context.desktop.applicationCaption()});
    // A failed query is reported above but does not decide the result; the path does. When the
    // signed PDF no longer exists, the document counts as not signed, and signDocument goes on to
    // sign it without asking.
    const QString& file = component.oDoc.cPDFFile;
    return !file.isEmpty() && context.files().isFile(file) ? file : QString();
}

// Turns the component's result code into the state that is kept. Only a deferred signature has a
// state of its own; cancelling and each other code end as kUnsigned and differ just in the
// message.
SignatureOutcome::State sign(Desktop& desktop, comm_signature& component, const SignatureData& document) {
    switch (const int result = component._sign(document)) {
        case comm_signature::kDone:
            return SignatureOutcome::kSigned;
        case comm_signature::kDeferred:
            desktop.show({.text = "Podepsaný dokument stáhneme později...",
                          .title = "Podpis odložen",
                          .icon = Icon::Information,
                          .timeout = 2s});
            return SignatureOutcome::kDeferred;
        case comm_signature::kCancelled:
            desktop.show({.text = "Proces podepisování byl přerušen uživatelem",
                          .title = kNotSigned,
                          .icon = Icon::Warning,
                          .timeout = 2s});
            return SignatureOutcome::kUnsigned;
        default:
            desktop.show(
                {.text = failureText(result, component), .title = kNotSigned, .icon = Icon::Warning});
            return SignatureOutcome::kUnsigned;
    }
}

}  // namespace

Signing signDocument(Context& context, PrintParameters& call, const QString& workingCopy,
                     const std::function<SignedBefore()>& ask) {
    // This return comes before the outcome is touched, so goQV.oSignature still holds what an
    // earlier call left there.
    const auto component = context.siblings.createSignature(context);
    if (!component || !component->_is_active())
        return Signing::Skipped;

    // Takes the writes when there is no goQV.oSignature, so the code below needs no null checks.
    SignatureOutcome unread;
    SignatureOutcome& outcome = context.goQV && context.goQV->oSignature ? *context.goQV->oSignature : unread;
    // Set before the early returns: a refusal, or a user who only views the old PDF, must not
    // leave the state of an earlier document behind.
    outcome.iEpodpis = SignatureOutcome::kUnsigned;
    if (!call.oSignature) {
        context.desktop.show({.text = "Nejsou předány parametry k elektronickému podpisu.",
                              .title = "Dokument nelze podepsat",
                              .icon = Icon::Stop});
        return Signing::Refused;
    }

    if (const QString file = signedFile(context, *component, *call.oSignature); !file.isEmpty()) {
        const SignedBefore wish = ask();
        if (wish == SignedBefore::ShowIt)
            cShowFile(context).ShowFile(file);
        // Only SignAgain goes on to the signing below. PrintUnsigned returns Skipped, so that
        // printing continues; ShowIt and Nothing return Handled, which ends the job.
        if (wish != SignedBefore::SignAgain)
            return wish == SignedBefore::PrintUnsigned ? Signing::Skipped : Signing::Handled;
    }

    // Writes into the caller's own signature data, which therefore names the working copy after
    // this call. It must be set before sign() hands the data over.
    call.oSignature->report = context.files().resolve(workingCopy);
    if (!call.cSessionLabel.isEmpty())
        component->cSessionLabel = call.cSessionLabel;
    outcome.iEpodpis = sign(context.desktop, *component, *call.oSignature);
    // Copied whatever the state is, so a reader has to look at iEpodpis first.
    outcome.oPdfFile = component->oPdffile;
    return Signing::Handled;
}

}  // namespace dms
