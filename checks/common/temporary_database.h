#pragma once

#include "platform/suite/context.h"

namespace dms {

/// Closes a form's temporary database and removes every file of its name.
void dropTemporaryDatabase(DataSession& session, const QString& path);

}  // namespace dms
