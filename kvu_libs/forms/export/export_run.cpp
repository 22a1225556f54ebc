/*
 * One export is carried out from the target's name to the message at the end, and the folder used
 * is remembered between sessions. runExport() builds the path, then either lays out the report's
 * pages or writes the cursor's rows, all inside attemptOutput(), so that a failure ends the run
 * before anything is opened or announced. The path can change on the way, because too many rows
 * turn a workbook into CSV. The folder memory is a small text file whose place depends on the
 * host.
 */
#include "kvu_libs/forms/export/export_run.h"

#include <QScopeGuard>

#include "kvu_libs/forms/print/rules/output_files.h"
#include "platform/os/paths.h"
#include "platform/values/text.h"

namespace dms {
namespace {

using namespace std::chrono_literals;

/// Empty when the host has a place for users' files, but none for this user.
QString folderMemory(const Context& context) {
    const QString name = "frmexporty.txt";
    if (!context.goApp || context.goApp->cfn_system.isEmpty())
        return name;
    const QString folder = context.goQV ? context.goQV->uzi_sloncc : QString();
    // An empty result makes rememberedExportFolder() fall back to the default and
    // rememberExportFolder() write nothing.
    return !folder.isEmpty() && context.files().isFolder(folder) ? joinPath(folder, name) : QString();
}

void writePages(const Context& context, const PrintedReport& report, ReportFormat format,
                const QString& path) {
    using enum ReportFormat;
    // Xls is the one format laid out unfiltered; the four OpenDocument formats ask for a layout of
    // their own.
    const Rendering how{.filtered = format != Xls,
                        .moved = false,
                        .openDocument = format == Odt || format == Fodt || format == Ods || format == Fods};
    writeDocument(context, path, format, report.layOut(how), printOnlyPdf("Omrix", "Sestava Omrix"));
}

void announceCsv(const Context& context, TableFormat wanted) {
    context.desktop.show(
        {.text = QString("Výběr obsahuje více než %1 záznamů.\nBude proveden export do souboru typu CSV!")
                     .arg(wanted == TableFormat::Xls ? "65535" : "1 000 000"),
         .title = "Upozornění",
         .icon = Icon::Information,
         .timeout = 3s});
}

TableExportOptions optionsFor(const Context& context, TableFormat wanted, TableFormat written) {
    TableExportOptions options;
    // The separator follows the kind that was asked for: a CSV file that replaces an XLSX has a
    // decimal point, one that was chosen as CSV or replaces an XLS has a comma.
    if (written == TableFormat::Csv)
        options.decimalPoint = wanted == TableFormat::Xlsx ? u'.' : u',';
    if (written == TableFormat::Xlsx) {
        // Blanks round the names are dropped: "a, b" gives the fields a and b. An empty list
        // leaves the options' own default.
        for (const QString& field : trim(context.variables.gcPrnField).split(u',', Qt::SkipEmptyParts))
            options.fields << trim(field);
    }
    return options;
}

/// Gives the path that was written.
QString writeRows(const Context& context, const Cursor& rows, TableFormat wanted, QString path) {
    const TableFormat written = formatFor(wanted, countRecords(rows));
    if (written != wanted) {
        announceCsv(context, wanted);
        // The new path goes back to the caller, which must open or announce this file and not the
        // workbook it first named.
        path = withExtension(path, "csv");
    }
    context.desktop.notice("Probíhá export do souboru " + context.files().resolve(path));
    // The guard also removes the notice when exportTable() throws.
    const auto clearNotice = qScopeGuard([&] { context.desktop.notice({}); });
    exportTable(rows, path, written, optionsFor(context, wanted, written));
    return path;
}

bool hasViewer(const ExportKind& kind) {
    const auto* format = std::get_if<TableFormat>(&kind.format);
    // Kinds that render the report always count as viewable; a TXT or XML file is just announced,
    // even when the user ticked the viewer option.
    return !format || (*format != TableFormat::Txt && *format != TableFormat::Xml);
}

}  // namespace

QString rememberedExportFolder(const Context& context) {
    FileSystem& files = context.files();
    if (const QString memory = folderMemory(context); !memory.isEmpty() && files.isFile(memory)) {
        const QString folder = QString::fromUtf8(files.readAll(memory));
        // A folder deleted since the last export is passed over.
        if (!folder.isEmpty() && files.isFolder(folder))
            return folder;
    }
    return files.resolve("Export");
}

void rememberExportFolder(const Context& context, const QString& folder) {
    if (const QString memory = folderMemory(context); !memory.isEmpty())
        context.files().writeAll(memory, folder.toUtf8());
}

void runExport(const Context& context, const PrintedReport& report, const PrintChoices& choices,
               const ExportKind& kind, const QString& folder, const QString& name) {
    QString path = joinPath(folder, trim(name) + kind.extension);
    const bool written = attemptOutput(context, "Export se nezdařil.", [&] {
        // The test stands inside the attempt so that its Error is reported like a failed write,
        // before the report is prepared.
        if (!isValidFileName(trim(name)))
            throw Error(kInvalidPath, QString("„%1“ není platné jméno souboru.").arg(name), name);
        if (kind.rendersReport()) {
            report.prepareForFile(choices.isLandscape());
            writePages(context, report, std::get<ReportFormat>(kind.format), path);
        } else {
            path = writeRows(context, report.rows(), std::get<TableFormat>(kind.format), path);
        }
    });
    if (!written)
        return;
    if (choices.lnViewExp && hasViewer(kind))
        showWrittenFile(context, path);
    else
        exp_mess(context, path);
}

}  // namespace dms
