#pragma once

#include <chrono>

#include "platform/values/row.h"

namespace dms {

/// What a conversion script may take.
struct ScriptBounds {
    std::chrono::milliseconds time = std::chrono::seconds(5);
    int mebibytes = 256;
};

/// Runs JavaScript as the body of a function, and gives the texts, numbers and truth values (as 1 and 0)
/// among the properties of the object that it returns; nothing when it returns none. The script has the bare
/// language and no way to a file or a process. It runs in a process of its own, the program
/// import_script_runner beside this one, so that its memory can be bounded.
///
/// Throws kSyntaxError, naming the line, when the script fails, kAborted when it outlasts its time or
/// outgrows its memory, and kFileNotFound when the runner cannot be started.
Record runConversionScript(const QString& script, const ScriptBounds& bounds = {});

}  // namespace dms
