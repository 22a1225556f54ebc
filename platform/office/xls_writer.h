#pragma once

#include "platform/office/workbook_writer.h"

namespace dms {

/// writeWorkbook() for WorkbookFormat::Xls.
void writeXls(FileSystem& files, const QString& path, const SheetOptions& options,
              const std::function<void(SheetWriter&)>& fill);

}  // namespace dms
