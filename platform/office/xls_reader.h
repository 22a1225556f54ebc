#pragma once

#include "platform/office/sheet.h"

namespace dms {

enum class WhichSheet {
    First,
    Active,  ///< the one that was in front when the workbook was saved
};

/// Reads the values of one sheet of a binary (.xls) workbook: texts, numbers, logical values, dates and
/// date-times, and for a formula its last result. Throws kFileNotFound, or kReadFailed for a file that is no
/// such workbook, is damaged or has a password.
Sheet readXls(FileSystem& files, const QString& path, WhichSheet which = WhichSheet::First);

}  // namespace dms
