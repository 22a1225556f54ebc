#pragma once

#include "platform/suite/context.h"

namespace dms {

/// Opens a table under the data root exclusively. A refusal tells the user which table is busy.
Cursor& openForImportAlone(const Context& context, const QString& table, const QString& alias = {});

}  // namespace dms
