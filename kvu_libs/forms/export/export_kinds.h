#pragma once

#include <span>
#include <variant>

#include "platform/reports/export/report_exporter.h"
#include "platform/reports/export/table_export.h"
#include "platform/suite/context.h"

namespace dms {

/// One kind of file that the export form writes.
struct ExportKind {
    static constexpr int kNeedsNoRight = 0;

    const char* name;  ///< as a caller's `lcPovExp` lists it
    /// The report's pages, or the cursor's data without the report.
    std::variant<ReportFormat, TableFormat> format;
    const char* extension;
    int right;
    const char* captionKey;  ///< empty: the name is the caption
    const char* tipKey;      ///< may be empty

    bool rendersReport() const { return std::holds_alternative<ReportFormat>(format); }
    QString caption(const Context& context) const;
    /// Whether the user has the right to this kind, and the caller's list `lcPovExp` is empty or names it.
    bool isAllowed(const Context& context, const QString& lcPovExp) const;
};

/// All fourteen, those of the report first.
std::span<const ExportKind> exportKinds();

}  // namespace dms
