#pragma once

#include "platform/suite/context.h"
#include "platform/suite/data_environment.h"

namespace dms {

/// Moves the tables of a data environment from the folders that its form was designed against to the host's:
/// a free table by a marker in its path, any other by the name of its container. A path that no rule knows
/// stays. A private data session gets private_setcollection() first. Call it from Form::BeforeOpenTables().
///
/// False when a table needs the module settings `goset007` and the host has none; that table and those behind
/// it keep their paths.
bool fbeot(Context& context, DataEnvironment& environment);

}  // namespace dms
