#pragma once

#include "platform/suite/context.h"

namespace dms {

/// Makes the scratch print table TISK.TMP in the workstation's temporary folder, in place of any that is
/// there, and opens it in the selected work area.
Cursor& VYTVOR_TISK_DBF(Context& context);

/// Makes an empty container among the temporary files, makes it the current one and gives its name of eight
/// characters. The caller closes it and removes its files.
QString create_tmpdbc(Context& context);
/// Where create_tmpdbc() has put the container of that name.
QString temporaryDatabasePath(const Context& context, const QString& name);

}  // namespace dms
