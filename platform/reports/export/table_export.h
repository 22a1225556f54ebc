#pragma once

#include "platform/tables/cursor.h"

// A cursor's data as a file, without a report.
namespace dms {

enum class TableFormat {
    /// Workbooks of one sheet: the field names, then a row for each record. XLSX takes constant memory.
    Xls,
    Xlsx,
    /// No header; fields between semicolons, texts in double quotes, with those inside doubled. Code page
    /// 1250 and CR LF, as is Txt.
    Csv,
    /// No header and no separators; every field at its full width. Memo fields have none and are left out.
    Txt,
    /// UTF-8; an element for each record, named after the alias, with an element for each field.
    Xml,
};

/// From these numbers of records on, a workbook gives way to CSV.
constexpr int kXlsRecordLimit = 65'535;
constexpr int kXlsxRecordLimit = 1'000'000;

struct TableExportOptions {
    /// The fields to write, in this order and headed as spelled here; empty means all. Binary fields are
    /// written empty.
    QStringList fields;
    /// Of CSV and TXT; the session's when null.
    QChar decimalPoint;
};

/// The records that the cursor's filter lets through.
int countRecords(const Cursor& cursor);

/// `wanted`, or Csv when that is a workbook and the records reach its limit.
TableFormat formatFor(TableFormat wanted, int records);

/// Writes the visible records in the cursor's order to exactly `path`, without moving the cursor. A file that
/// exists is replaced only by a complete new one. Throws kNameNotFound for an unknown field, and
/// kInvalidArgument when the records reach a workbook's limit.
void exportTable(const Cursor& cursor, const QString& path, TableFormat format,
                 const TableExportOptions& options = {});

}  // namespace dms
