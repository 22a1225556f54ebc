/*
 * Carries out a print call: to the printer or into a PDF, followed by the automatic export and the
 * archive copy. A PDF may stay open across several calls as a collection in
 * context_.variables.loSession, where each call adds its documents until one that does not keep it
 * finishes the file. The steps run inside attemptOutput, so a failure reaches the user as a
 * message and the caller as a result. The methods are const but still change the shared report and
 * the context's variables.
 */
#include "kvu_libs/forms/print/rules/print_output.h"

#include "kvu_libs/forms/print/rules/output_files.h"
#include "platform/os/paths.h"
#include "platform/reports/export/table_export.h"
#include "platform/reports/printers.h"
#include "platform/values/text.h"

namespace dms {
namespace {

PdfOptions filedPdf() {
    return printOnlyPdf("JQV Holvantic", "Sestava JQV Holvantic");
}

}  // namespace

PrintOutput::Result PrintOutput::print(bool forSending) {
    const bool toFile = choices_.pdf || forSending;
    Result result = toFile ? toPdf(forSending) : Result{.done = toPrinter()};
    // The two extra files are tried whatever became of the main output, and their failure does not
    // change the result.
    attemptOutput(context_, "Automatický export se nezdařil.", [this] { writeAutomaticExport(); });
    attemptOutput(context_, "Archivní kopie nebyla uložena.", [this] { writeArchiveCopy(); });
    if (keepsCollection())
        return result;
    // A call that ends a collection without adding to it, on paper, still owes the file its earlier pages.
    const std::shared_ptr<PdfCollection> held = std::move(context_.variables.loSession);
    context_.variables.loSession.reset();
    // With toFile, toPdf has already dealt with the collection. On paper it is finished here:
    // after two kept reports and a third one printed, the file gets the first two, and done needs
    // both the print and the file to succeed.
    if (held && !toFile && !closeCollection(*held))
        result.done = false;
    return result;
}

bool PrintOutput::closeCollection(PdfCollection& collection) const {
    if (!attemptOutput(context_, "Soubor PDF nebyl vytvořen.", [&] { collection.exporter.finish(); }))
        return false;
    if (collection.opensInViewer)
        showWrittenFile(context_, collection.exporter.path());
    return true;
}

// Errors pass to the caller, and prn_set::preview catches them. The settings must be in place
// before the report is laid out.
Document PrintOutput::preview() const {
    report_.setPrinterSettings(previewSettings(call_, choices_));
    return report_.layOut();
}

// reason is the key of a text, shown under the common first line: KVU257 when no printer is
// chosen, KVU259 when the chosen one is not ready.
void PrintOutput::refusePrinter(const QString& reason) const {
    context_.desktop.bell();
    context_.desktop.show({.text = context_.text("KVU256") + '\n' + context_.text(reason),
                           .title = context_.text("KVU258"),
                           .icon = Icon::Stop});
}

bool PrintOutput::toPrinter() const {
    // Kept apart from printed, because a refused printer leaves the work without an exception and
    // attemptOutput then answers true.
    bool ready = false;
    const bool printed = attemptOutput(context_, "Tisk se nezdařil.", [&] {
        const bool oneJob = hostHasOption(context_, "ONEPRNJOB");
        report_.setPrinterSettings(jobSettings(call_, choices_, oneJob));
        ready = context_.printers->isReady(choices_.lcPrinter);
        if (!ready)
            return refusePrinter("KVU259");

        const PageRange range = choices_.pages == PrintChoices::kPageRange
                                    ? PageRange{choices_.firstPage, choices_.lastPage}
                                    : PageRange{};
        // With 3 copies this makes three jobs, laid out with _kopie 1, 2 and 3. Under ONEPRNJOB it
        // makes a single one, and the COPIES setting asks the printer for the rest.
        for (int copy = 1; copy <= (oneJob ? 1 : choices_.copies); ++copy) {
            context_.printers->print(choices_.lcPrinter, report_.layOut({._kopie = copy}), range);
            context_.desktop.keepPainted();
        }
    });
    return ready && printed;
}

std::shared_ptr<PdfCollection> PrintOutput::openCollection(bool forSending) const {
    context_.variables.gcUserPath = context_.userFolder();
    const QString name = trim(call_.lcFileNamePdf);
    // A blank name falls back to the report's own: a stem of faktura gives faktura.pdf in the
    // user's folder.
    const QString path =
        joinPath(context_.variables.gcUserPath, name.isEmpty() ? stemOf(report_.lcReport()) + ".pdf" : name);
    ReportExporter exporter(context_.files(), path, ReportFormat::Pdf);
    exporter.setPdfOptions(printOnlyPdf("Omrix - Mzdy", "Omrix - Mzdy"));
    return std::make_shared<PdfCollection>(
        PdfCollection{std::move(exporter), !(forSending && call_.llNoOpenPdf)});
}

PrintOutput::Result PrintOutput::toPdf(bool forSending) const {
    std::shared_ptr<PdfCollection> collection = context_.variables.loSession;
    const bool done = attemptOutput(context_, "Soubor PDF nebyl vytvořen.", [&] {
        // All are laid out first, so that a kept collection gets the whole set or nothing of it.
        report_.prepareForFile(choices_.isLandscape());
        std::vector<Document> documents;
        for (const QString& copy : report_.workingCopies())
            documents.push_back(report_.layOut(copy));

        // Reached only when every layout succeeded, so a failing report starts no file.
        if (!collection)
            collection = openCollection(forSending);
        ReportExporter& exporter = collection->exporter;
        if (forSending && !trim(call_.lcPassw).isEmpty()) {
            // Changes only the password and keeps the options that the collection was opened with.
            PdfOptions options = exporter.pdfOptions();
            options.userPassword = trim(call_.lcPassw);
            exporter.setPdfOptions(options);
        }
        for (Document& document : documents)
            exporter.add(std::move(document));
        // Stored only after all documents were added. A collection that is not kept is finished
        // here, and print then drops it from the context.
        if (keepsCollection())
            context_.variables.loSession = collection;
        else
            exporter.finish();
    });
    // A kept collection is done but has no finished file yet, so lcFile stays empty.
    if (!done || keepsCollection())
        return {.done = done};

    if (collection->opensInViewer)
        showWrittenFile(context_, collection->exporter.path());
    return {.done = true, .lcFile = context_.files().resolve(collection->exporter.path())};
}

void PrintOutput::writeAutomaticExport() const {
    const QString given = trim(call_.lcExport);
    const QString name = upper(fileNameOf(given));
    // Only the file name goes to upper case, and the folder keeps its spelling: out/list.pdf
    // becomes out/LIST.PDF. A blank lcExport or another extension matches no branch, and nothing
    // is written.
    const QString path = given.chopped(name.size()) + name;
    if (name.endsWith(".PDF")) {
        PdfOptions options = filedPdf();
        // Without a host the PDF is written with no passwords, though still for printing only.
        if (context_.goQV) {
            options.ownerPassword = context_.goQV->exportPasswords.owner;
            options.userPassword = context_.goQV->exportPasswords.user;
        }
        writeDocument(context_, path, ReportFormat::Pdf, report_.layOut(), options);
    } else if (name.endsWith(".DOC")) {
        writeDocument(context_, path, ReportFormat::Doc, report_.layOut());
    } else if (name.endsWith(".HTM")) {
        writeDocument(context_, path, ReportFormat::Html, report_.layOut());
    } else if (name.endsWith(".XLS")) {
        exportTable(report_.rows(), path, TableFormat::Xls);
    }
}

void PrintOutput::writeArchiveCopy() const {
    if (const QString path = trim(call_.lcFilenamePdfArch); !path.isEmpty())
        writeDocument(context_, path, ReportFormat::Pdf, report_.layOut(), filedPdf());
}

// A given stem is used as it stands, trimmed, and its folder is not created. Otherwise the folder
// is made under cfn_system and the report's name is put in lower case.
QString PrintOutput::hostFileStem(const QString& stem, const QString& folder) const {
    if (!trim(stem).isEmpty())
        return trim(stem);
    const QString path = joinPath(context_.application().cfn_system, folder);
    context_.files().makeFolder(path);
    return joinPath(path, lower(stemOf(report_.lcReport())));
}

void PrintOutput::_pdf(const QString& stem) const {
    const QString path = hostFileStem(stem, "Pdf") + ".pdf";
    PdfOptions options = filedPdf();
    // Replaces the print-only permission that filedPdf sets, so this file does not even allow
    // printing.
    options.permissions = PdfPermissions::nothing();
    writeDocument(context_, path, ReportFormat::Pdf, report_.layOut({.filtered = false}), options);
    showWrittenFile(context_, path);
}

// Lays out the unfiltered report as _pdf does, but does not open the written file.
void PrintOutput::_doc(const QString& stem) const {
    writeDocument(context_, hostFileStem(stem, "Doc") + ".doc", ReportFormat::Doc,
                  report_.layOut({.filtered = false}));
}

}  // namespace dms
