#pragma once

#include "platform/suite/context.h"

namespace dms {

/// The counter that all workstations of one data root share, relative to that root.
inline constexpr auto kIdCounterTable = "SERVIS\\CISELNIK\\ZZCIS.DBF";

/// The next record id, after one attempt at the counter's lock; 0 when the lock is refused or the counter
/// cannot be used. The id is on the disk before it is handed out, and no rollback of the caller's takes it
/// back. Shows and reports nothing, and leaves the caller's work areas as they were.
qint64 ZZID(Context& context);

/// The older counter, under `goApp.cfn_data`. It waits for the lock. When the table cannot be opened, the
/// error goes to the host, a free work area stays selected and the result is 0.
qint64 ZZIDx(Context& context);

}  // namespace dms
