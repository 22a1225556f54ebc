#pragma once

#include <QString>

namespace dms {

/// The file version of this executable, such as "1.0.0.0".
QString executableVersion();

}  // namespace dms
