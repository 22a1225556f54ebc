#pragma once

#include "platform/os/file_system.h"

namespace dms {

/// A real file system that goes wrong at a chosen change. A change is a write, resize or sync of a file, a
/// rename, a removal or the sync of a folder. Files opened here must not outlive it.
///
///     for (int n = 1;; ++n) {
///         files.failAt(n);
///         ... the work, and the check that nothing was lost ...
///         if (!files.struck()) break;
///     }
class FaultyFileSystem : public FileSystem {
public:
    enum class Fault {
        FailOnce,        ///< that change throws kWriteFailed; later ones work
        FailFromThenOn,  ///< that change and all later ones throw
        Exit,            ///< the process ends on the spot with kExitCode; for a forked child
    };
    static constexpr int kExitCode = 86;

    using FileSystem::FileSystem;

    /// The n-th change from now, counted from 1, is not made. With `torn`, a write gets its first half to
    /// the disk before it fails.
    void failAt(int n, Fault fault = Fault::FailOnce, bool torn = false);
    void exitAt(int n, bool torn = false) { failAt(n, Fault::Exit, torn); }
    /// Counts and fails only the changes to paths that contain `part`, in any letter case.
    void watchOnly(const QString& part) { watched_ = part; }
    /// Taking and freeing a lock count as changes too; a lock that fails is not taken.
    void countLocks() { locksCount_ = true; }
    /// Everything works again.
    void heal() { faultAt_ = 0; }

    /// Changes asked for since the last failAt(), or since the start.
    int changes() const { return changes_; }
    /// Whether the fault of the last failAt() has happened.
    bool struck() const { return struck_; }

    std::unique_ptr<File> open(const QString& path, FileMode mode = {}) override;
    bool remove(const QString& path) override;
    void rename(const QString& from, const QString& to) override;
    void syncFolder(const QString& path) override;
    /// One after another, so that the same change comes n-th every time.
    void syncTogether(const std::vector<std::function<void()>>& syncs) override;

private:
    class FaultyFile;

    void beforeChange(const QString& path, const std::function<void()>& tear = {});

    QString watched_;
    bool locksCount_ = false;
    Fault fault_ = Fault::FailOnce;
    int faultAt_ = 0;
    int changes_ = 0;
    bool torn_ = false;
    bool struck_ = false;
};

}  // namespace dms
