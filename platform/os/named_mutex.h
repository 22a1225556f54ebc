#pragma once

#include <memory>

#include "platform/os/file_system.h"

namespace dms {

/// A name that one holder on this machine has at a time. It is freed with the object, or when its process
/// dies.
class NamedMutex {
public:
    /// Null when somebody else holds the name.
    static std::unique_ptr<NamedMutex> tryAcquire(const QString& name);
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;
    ~NamedMutex();

private:
    explicit NamedMutex(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace dms
