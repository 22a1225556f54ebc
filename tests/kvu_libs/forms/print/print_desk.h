#pragma once

#include "kvu_libs/forms/print/prn_set.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {

/// Each page as poppler reads it, with runs of blanks and line breaks as one blank.
QStringList pdfPages(const QString& path, const QStringList& options = {});
/// What `pdfinfo` says, in the same way.
QString pdfInfo(const QString& path, const QStringList& options = {});
/// The cells of a workbook's first sheet, as xlrd or openpyxl reads them, with one blank between them.
QString workbookText(const QString& path);

/// The permissions of a PDF that may only be printed, as `pdfinfo` shows them.
inline constexpr auto kPrintOnly = "print:yes copy:no change:no addNotes:no";

/// Printers that keep their jobs in memory.
class ScriptedPrinters : public Printers {
public:
    struct Job {
        QString printer;
        Document document;
    };

    std::vector<InstalledPrinter> installed() const override { return list; }
    QString defaultPrinter() const override { return "Dílna"; }
    bool isReady(const QString&) const override { return ready; }
    void print(const QString& name, const Document& document, PageRange) override {
        jobs.push_back({name, document});
    }

    std::vector<InstalledPrinter> list{{"Kancelář", "LPT1:"}, {"Dílna", "USB001"}, {"Sklad štítky", "COM1:"}};
    bool ready = true;
    std::vector<Job> jobs;
};

/// A workshop with the selected cursor `polozky` of three records, and the report `doklad`, which gives each
/// of them a page such as "doklad 2 Řemen kopie 1".
class PrintDesk : public testing::Test, public TestWorkshop {
protected:
    PrintDesk();

    /// Makes such a report. `mark` is an expression for its first word.
    void defineReport(const QString& path, const QString& mark, const QString& paper = "A4");
    ScriptedPrinters& scriptPrinters();

    PrintOutcome runAtOnce(int mode = PrintParameters::kPrintAtOnce);
    /// Opens the dialog with the parameter object, and closes it if the steps have not.
    PrintOutcome runDialog(const std::function<void(prn_set&)>& steps);

    /// The files of the jobs that the stand-in printer has got, oldest first.
    QStringList jobFiles();
    QString userFile(const QString& name) { return context().userFolder() + name; }
    /// Expects exactly one message box and one logged error; gives the box's text.
    QString takeFailure();

    PrintParameters call;
    ScriptedPrinters printers;
};

}  // namespace dms
