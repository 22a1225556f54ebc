#pragma once

#include <chrono>

#include "platform/values/row.h"

namespace dms {

/// Runs JavaScript as the body of a function, and gives the texts, numbers and truth values (as 1 and 0)
/// among the properties of the object that it returns; nothing when it returns none. The script has the bare
/// language and no way to a file or a process.
///
/// Throws kSyntaxError, naming the line, when the script fails, and kAborted when it outlasts `limit`.
Record runConversionScript(const QString& script, std::chrono::milliseconds limit = std::chrono::seconds(5));

}  // namespace dms
