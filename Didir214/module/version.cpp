/*
 * Gives the running program's version from the macro DMS_VERSION.
 */
#include "Didir214/module/version.h"

namespace dms {

QString executableVersion() {
    return DMS_VERSION;
}

}  // namespace dms
