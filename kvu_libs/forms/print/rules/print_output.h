#pragma once

#include "kvu_libs/forms/print/rules/print_choices.h"
#include "kvu_libs/forms/print/rules/printed_report.h"
#include "platform/reports/export/report_exporter.h"

namespace dms {

/// A PDF that is being filled, and is written when its last report has come.
struct PdfCollection {
    ReportExporter exporter;
    bool opensInViewer;
};

/// Everything that the print dialog puts out, by the choices as they are at that moment.
class PrintOutput {
public:
    struct Result {
        bool done = false;  ///< the printer has the jobs, or the PDF its pages
        QString lcFile;     ///< the PDF, when this output wrote and finished one
    };

    PrintOutput(const Context& context, const PrintedReport& report, const PrintChoices& choices)
        : context_(context), report_(report), call_(report.call()), choices_(choices) {}

    /// Prints on paper or into a PDF, then writes the caller's automatic export and archive copy. A PDF
    /// `forSending` is made whatever the choice is. The user is told of each part that fails. A PDF that
    /// earlier calls have collected is written when this call does not keep it: with this call's pages when
    /// it goes into a PDF, and as it stands when it goes to paper. The call is done only when that file is.
    Result print(bool forSending);
    /// The pages of a preview.
    Document preview() const;

    /// Rings, and tells the user that the printer cannot be used. `reason` is a language key.
    void refusePrinter(const QString& reason) const;

    // For hosts: all records as a file. `stem` is its path without the extension; when it is empty, the file
    // is named after the report and lies in the folder Pdf or Doc of `goApp.cfn_system`. Failures throw.

    /// A PDF that allows nothing, opened in its viewer.
    void _pdf(const QString& stem = {}) const;
    void _doc(const QString& stem = {}) const;

private:
    bool toPrinter() const;
    Result toPdf(bool forSending) const;
    std::shared_ptr<PdfCollection> openCollection(bool forSending) const;
    /// Writes a collection that a call on paper ends.
    bool closeCollection(PdfCollection& collection) const;
    bool keepsCollection() const { return call_.loReports && call_.loReports->lnPublRPEX != 0; }
    void writeAutomaticExport() const;
    void writeArchiveCopy() const;
    QString hostFileStem(const QString& stem, const QString& folder) const;

    const Context& context_;
    const PrintedReport& report_;
    const PrintParameters& call_;
    const PrintChoices& choices_;
};

}  // namespace dms
