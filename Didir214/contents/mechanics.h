#pragma once

#include "platform/suite/context.h"

namespace dms {

struct Mechanic {
    int zak_os_cislo = 0;  ///< personal number
    QString caption;
    /// False for one who works in another branch, and cannot be chosen.
    bool ofThisBranch = true;
};

/// Opens the employees as `zak` and picks the mechanics into `cmechanici`, each unless the session has it
/// already. Both stay in the host's session for the next run.
void openMechanics(const Context& context);

/// Fill the mechanic list: by personal number, those of this branch first.
std::vector<Mechanic> napln_cmb_mechanik_new(const Context& context);

}  // namespace dms
