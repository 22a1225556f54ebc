// From the contents form's button to the preview and the printer.

#include "Didir214/vadudodu.h"
#include "kvu_libs/forms/print/preview_window.h"
#include "kvu_libs/forms/print/print_call.h"
#include "tests/Didir214/advisor.h"
#include "tests/support/windows/windows.h"

namespace dms {
namespace {

class SheetPrint : public testing::Test, public Advisor {
protected:
    void previewAndPrint(Form& contents) {
        {
            // The handlers must be in place before the click, which returns after the dialogs have
            // closed. The block ends this one before another is set for the same form.
            const WhenShown dialog("prn_set", [this](Form& form) {
                EXPECT_EQ(form.windowTitle(), "Tisk servisní prohlídky  [DIDIR214CZE]");
                const WhenShown preview("frmNahled", [this](PreviewWindow& window) {
                    previewedPages = window.document().pages.size();
                    pressKey(Qt::Key_Escape);
                });
                click(form, "cmdPreview");
            });
            click(contents, "cmdTisk");
            EXPECT_EQ(context().goQV->iPrn_set_Provedeno, kPreviewed);
        }
        const WhenShown dialog("prn_set", [](Form& form) { click(form, "cmdPrint"); });
        click(contents, "cmdTisk");
        EXPECT_EQ(context().goQV->iPrn_set_Provedeno, kPrinted);
        EXPECT_FALSE(session().isOpen("curtisk"));
    }

    // Set while the preview is open and compared at the end with the pages of the printed file.
    qsizetype previewedPages = 0;
};

TEST_F(SheetPrint, TheJobHasTheHeadTheLinesAndTheTotalsOfTheForm) {
    // vadudodu() below shows these forms in turn, so the handlers nest: Return in the list opens
    // the contents, cmdNavrat leaves them.
    const WhenShown chooser("frmSeznamProhlidek214", [this](Form&) {
        const WhenShown contents("frmobsahprohlidky", [this](Form& form) {
            previewAndPrint(form);
            click(form, "cmdNavrat");
        });
        pressKey(Qt::Key_Return);
    });
    call = selectOrder(sample::kOrdinaryOrder);
    std::optional<int> km = call.km;
    vadudodu(context(), call.vin, &call.jobOrder, km);

    const QString jobs = host().folders().printJobs();
    // One file: the preview must not leave a job of its own.
    ASSERT_EQ(files().files(jobs).size(), 1);
    const QString text = runProgram("pdftotext", {"-layout", jobs + files().files(jobs).front(), "-"});
    // pdftotext ends each page with a form feed, so their number is the number of pages.
    EXPECT_EQ(text.count(u'\f'), previewedPages);
    // The layout option pads columns with blanks, so runs of them are reduced to one on both sides
    // before comparing.
    for (const QString& expected : QStringList{"Zakázka Z260101", call.jobOrder.z_firma1, call.vin,
                                               "Související práce:", "Související materiál:", kSparkPlug,
                                               "Prohlídka celkem vč. DPH: 7434,00", "Strana 1 z"})
        EXPECT_THAT(text.simplified().toStdString(), testing::HasSubstr(expected.simplified().toStdString()));
}

}  // namespace
}  // namespace dms
