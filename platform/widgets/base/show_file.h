#pragma once

#include "platform/suite/context.h"

namespace dms {

/// Opens a file, a folder or an address in the program that the desktop has for it.
class cShowFile {
public:
    explicit cShowFile(const Context& context) : context_(context) {}

    /// `target` is a path in the suite's spelling, a URL, or an address that begins with "www.". Throws
    /// kFileNotFound, or kOperationFailed when no program took it.
    void ShowFile(const QString& target) const;

private:
    const Context& context_;
};

}  // namespace dms
