/*
 * Collects the pages of one or more documents and writes them to a single file in the format
 * chosen at the start. The path is checked in the constructor, before any page is collected, and
 * again in finish(), since the folder or file may have changed in between. Call add() for each
 * document, then finish().
 */
#include "platform/reports/export/report_exporter.h"

#include <QBuffer>

#include "platform/os/paths.h"
#include "platform/reports/export/report_sheet.h"
#include "platform/reports/export/writers.h"
#include "platform/values/error.h"

namespace dms {
namespace {

void requireWritable(FileSystem& files, const QString& path) {
    if (!isValidFileName(fileNameOf(path)) || files.isFolder(path))
        throw Error(kInvalidPath, QString("„%1“ není platné jméno souboru.").arg(path), path);
    // A bare file name has no folder to check and is accepted.
    if (const QString folder = folderOf(path); !folder.isEmpty() && !files.isFolder(folder))
        throw Error(kInvalidPath, QString("Složka %1 neexistuje.").arg(folder), path);
    // A trial only: the opened file is not kept. It asks for exclusive access because a file in
    // use elsewhere could not be replaced later.
    if (files.isFile(path))
        files.open(path, {.write = true, .exclusive = true});
}

}  // namespace

ReportExporter::ReportExporter(FileSystem& files, QString path, ReportFormat format)
    : files_(&files), path_(std::move(path)), format_(format) {
    requireWritable(files, path_);
}

void ReportExporter::add(Document document) {
    // The first document with pages gives the name and everything else; later ones add only their
    // pages.
    if (collected_.pages.empty())
        collected_ = std::move(document);
    else
        std::ranges::move(document.pages, std::back_inserter(collected_.pages));
}

void ReportExporter::finish() {
    // Also protects the writers, as openDocumentText() takes the first page without asking.
    if (collected_.pages.empty())
        throw Error(kInvalidArgument, QString("Do souboru %1 není co zapsat.").arg(path_), path_);
    requireWritable(*files_, path_);
    switch (format_) {
        case ReportFormat::Pdf:
            return files_->writeAll(path_, toPdf(collected_, pdf_));
        case ReportFormat::Html:
            return files_->writeAll(path_, toHtml(collected_));
        // Both formats get the same rich text; only the path differs.
        case ReportFormat::Doc:
        case ReportFormat::Rtf:
            return files_->writeAll(path_, toRichText(collected_));
        case ReportFormat::Xls:
            return sheetOf(collected_).save(*files_, path_, WorkbookFormat::Xls);
        case ReportFormat::Odt:
        case ReportFormat::Fodt:
        case ReportFormat::Ods:
        case ReportFormat::Fods:
            return writeOpenDocument(*files_, path_, collected_, format_);
    }
}

QByteArray toPng(const QImage& image) {
    QBuffer buffer;
    // The buffer need not be opened before, as Qt's image writer opens a closed device itself.
    if (!image.save(&buffer, "PNG"))
        throw Error(kWriteFailed, "Obrázek sestavy nelze uložit.");
    return buffer.data();
}

}  // namespace dms
