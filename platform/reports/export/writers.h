#pragma once

#include "platform/reports/export/report_exporter.h"

// One writer for each kind of file. Each takes a document of at least one page.
namespace dms {

QByteArray toPdf(const Document& document, const PdfOptions& options);
QByteArray toHtml(const Document& document);
QByteArray toRichText(const Document& document);
/// `format` is Odt, Fodt, Ods or Fods.
void writeOpenDocument(FileSystem& files, const QString& path, const Document& document, ReportFormat format);

QByteArray toPng(const QImage& image);

}  // namespace dms
