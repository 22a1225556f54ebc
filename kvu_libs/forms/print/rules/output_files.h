#pragma once

#include "platform/reports/export/report_exporter.h"
#include "platform/suite/context.h"

// What the print dialog and the export form do alike when they write a file.
namespace dms {

/// Runs `work`. When it throws, the error is logged, the user reads it under the sentence `failure`, and the
/// answer is false.
bool attemptOutput(const Context& context, const QString& failure, const std::function<void()>& work);

/// The properties of a PDF that may only be printed.
PdfOptions printOnlyPdf(const QString& author, const QString& title);

void writeDocument(const Context& context, const QString& path, ReportFormat format, Document document,
                   const PdfOptions& options = {});

/// Export message: tells the user which file was written.
void exp_mess(const Context& context, const QString& path);
/// Opens a file that was just written in its program. Where there is none, the user learns its path instead.
void showWrittenFile(const Context& context, const QString& path);

}  // namespace dms
