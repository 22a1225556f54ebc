/*
 * Runs the print dialog against a scripted signing component and checks which document is signed,
 * what the user is told and what is still printed. The siblings object makes the component on
 * request, and the component writes its calls back into that object, so a test sets result or
 * signedBefore first, runs the dialog and then reads calls. The fixture supplies a report whose
 * expression uses _signature_id and a call that carries the document's keys.
 */
#include "tests/kvu_libs/forms/print/print_desk.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SigningSiblings : WorkshopSiblings {
    using WorkshopSiblings::WorkshopSiblings;

    struct Component : comm_signature {
        explicit Component(SigningSiblings& siblings) : script(siblings) {
            cErrorMessage = "Tablet neodpovídá";
        }
        bool _is_active() override { return true; }
        int _is_signed(const SignatureRequest& request) override {
            script.calls << QString("? %1 %2 %3").arg(request.cis_dok, request.klic1).arg(request.apl_id);
            // The path handed back here stands for an earlier signed PDF; signedBefore starts as a
            // null string, which is the case of a document not yet signed.
            oDoc.cPDFFile = script.signedBefore;
            return kDone;
        }
        int _sign(const SignatureData& document) override {
            script.calls << "sign " + cSessionLabel + ' ' + document.report;
            oPdffile = "podepsano.pdf";
            return script.result;
        }
        SigningSiblings& script;
    };
    std::unique_ptr<comm_signature> createSignature(Context&) override {
        return std::make_unique<Component>(*this);
    }

    int result = comm_signature::kDone;
    QString signedBefore;
    QStringList calls;
};

class Signature : public PrintDesk {
protected:
    Signature() {
        defineReport("reports/doklad.frx", "'doklad' + _signature_id(1)");
        call.oSignature = SignatureData{.cis_dok = "F26001", .klic1 = "Z260101"};
        call.lnEpodpis = true;
        call.cSessionLabel = "Příjem";
    }
};

TEST_F(Signature, TheComponentSignsAndTheDialogPrintsNothing) {
    auto& component = replaceSiblings<SigningSiblings>();
    struct Case {
        int result;
        SignatureOutcome::State state;
        QStringList told;
    };
    // The state follows from the component's number: 1 is signed, 2 is deferred, -99 and -5 are
    // unsigned. For -5 the message joins the number and cErrorMessage, giving "-5 - Tablet
    // neodpovídá".
    for (const Case& each :
         {Case{1, SignatureOutcome::kSigned, {}},
          {-99, SignatureOutcome::kUnsigned, {"Proces podepisování byl přerušen uživatelem"}},
          {2, SignatureOutcome::kDeferred, {"Podepsaný dokument stáhneme později..."}},
          {-5, SignatureOutcome::kUnsigned, {"-5 - Tablet neodpovídá"}}}) {
        component.result = each.result;
        component.calls.clear();
        EXPECT_EQ(runAtOnce(PrintParameters::kSignAtOnce), kNothingPrinted);
        EXPECT_THAT(component.calls,
                    ElementsAre("? F26001 Z260101 106",
                                "sign Příjem " + context().goQV->cfl_temproot + "doklad.frx"));
        EXPECT_EQ(context().goQV->oSignature->iEpodpis, each.state);
        EXPECT_EQ(context().goQV->oSignature->oPdfFile, "podepsano.pdf");
        EXPECT_EQ(desktop.takeTexts(), each.told);
    }
    EXPECT_THAT(jobFiles(), IsEmpty());
}

// The first run has the default siblings, the second an active component but kPrintAtOnce. Both
// print, which makes the two job files.
TEST_F(Signature, IsSkippedWhenNotActiveAndWhenPrintingAtOnce) {
    EXPECT_EQ(runAtOnce(PrintParameters::kSignAtOnce), kPrinted);
    const auto& component = replaceSiblings<SigningSiblings>();
    EXPECT_EQ(runAtOnce(PrintParameters::kPrintAtOnce), kPrinted);
    EXPECT_THAT(component.calls, IsEmpty());
    EXPECT_EQ(jobFiles().size(), 2);
}

TEST_F(Signature, ADocumentThatIsSignedAlreadyAsksWhatToDo) {
    auto& component = replaceSiblings<SigningSiblings>();
    files().writeAll(component.signedBefore = userFile("drive.pdf"), "signed");
    struct Case {
        const char* entry;
        int calls, opened, jobs;
    };
    // One call is the question alone, two are the question and a new signature. The loop clears
    // calls but not the other two counts, which are compared as they stand after each round.
    for (const Case& each :
         {Case{"žádná akce", 1, 0, 0}, {"Znovu", 2, 0, 0}, {"Již je", 1, 1, 0}, {"bez podpisu", 1, 1, 1}}) {
        component.calls.clear();
        runDialog([&](prn_set& dialog) {
            EXPECT_EQ(member<Button>(dialog, "cmdPrint").text(), "Podpis + tisk");
            const WhenShown menu({}, [&](QMenu& entries) { choose(entries, each.entry); });
            click(dialog, "cmdPrint");
            EXPECT_TRUE(dialog.isReleased());
        });
        EXPECT_EQ(component.calls.size(), each.calls) << each.entry;
        EXPECT_EQ(desktop.opened.size(), each.opened) << each.entry;
        EXPECT_EQ(jobFiles().size(), each.jobs) << each.entry;
    }
}

TEST_F(Signature, NeedsTheCallersDataAndAPreparedReport) {
    replaceSiblings<SigningSiblings>();
    {
        const WhenShown shown("prn_set", [](prn_set& dialog) {
            click(dialog, "chkEpodpis");
            click(dialog, "cmdPrint");
            click(dialog, "cmdKonec");
        });
        // These parameters carry no oSignature, so ticking the box leads to the message instead of
        // a signature. The steps then leave through cmdKonec.
        EXPECT_EQ(runPrintDialog(context(), {.lcReport = "doklad"}), kNothingPrinted);
    }
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Nejsou předány parametry k elektronickému podpisu."));

    // Without _signature_id in the report the box is neither enabled nor ticked.
    defineReport("reports/doklad.frx", "'doklad'");
    runDialog([](prn_set& dialog) {
        const auto& box = member<QCheckBox>(dialog, "chkEpodpis");
        EXPECT_FALSE(box.isEnabled() || box.isChecked());
    });
}

}  // namespace
}  // namespace dms
