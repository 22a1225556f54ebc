#pragma once

#include "platform/values/error.h"

namespace dms {

/// The Error for the `errno` of a failed call on `path`. Causes without a number of their own get `fallback`,
/// which is kReadFailed or kWriteFailed.
Error systemError(int cause, const QString& path, int fallback,
                  std::source_location where = std::source_location::current());

}  // namespace dms
