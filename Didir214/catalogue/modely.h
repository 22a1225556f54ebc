#pragma once

#include "platform/os/file_system.h"

namespace dms {

/// Models: the developer's tool that rebuilds the catalogue's table of inspection types, `TypyProh.dbf` in
/// `catalogueFolder`, from rows 3 to 210 of the make's model workbook. Gives the number of types.
///
/// Throws when the workbook cannot be read, holds a cell of an unexpected type, or the table is in use; the
/// table is then as it was.
int modely(FileSystem& files, const QString& catalogueFolder, const QString& workbook);

}  // namespace dms
