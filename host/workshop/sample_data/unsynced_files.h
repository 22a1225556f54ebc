#pragma once

#include "platform/os/file_system.h"

namespace dms {

/// The disk, but nothing waits until it has been written: for files that nobody relies on yet.
class UnsyncedFiles : public FileSystem {
public:
    using FileSystem::FileSystem;

    std::unique_ptr<File> open(const QString& path, FileMode mode = {}) override;
    void syncFolder(const QString&) override {}
};

}  // namespace dms
