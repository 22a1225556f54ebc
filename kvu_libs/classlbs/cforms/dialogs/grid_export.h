#pragma once

#include "kvu_libs/classlbs/cforms/filter/condition.h"
#include "platform/office/workbook_writer.h"

namespace dms {

struct ExportedColumn {
    QString caption;
    RowValue read;
    bool isText = false;
};

/// Writes the captions and, in record order, the rows that pass the table's filter. Rows are taken as they
/// are stored, without buffered changes; the buffer and the current row stay as they are. `progress` gets the
/// share of the table that is done, from 0 to 1.
void exportStoredRows(Cursor& table, const std::vector<ExportedColumn>& columns, SheetWriter& sheet,
                      const std::function<void(double)>& progress);

}  // namespace dms
