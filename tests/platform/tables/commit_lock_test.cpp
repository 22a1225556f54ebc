// Who gets a commit lock first.
#include <atomic>
#include <thread>

#include "platform/tables/store/byte_lock.h"
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

using namespace std::chrono_literals;
using tables::ByteLock;
using tables::kCommitLockByte;

TEST(CommitLock, WhoTakesItAgainAndAgainQueuesBehindOneWhoWaits) {
    TempFolder folder;
    FileSystem files(folder.path());
    const FileMode mode{.write = true, .creation = FileMode::Creation::IfMissing};
    const std::unique_ptr<File> writers = files.open("t.dbf", mode);
    const std::unique_ptr<File> readers = files.open("t.dbf", mode);

    // The writer holds the lock before the reader's thread starts, so the reader has to wait.
    ByteLock committing = ByteLock::await(*writers, kCommitLockByte);
    std::atomic<bool> read = false;
    std::jthread reader([&] {
        const ByteLock reading = ByteLock::await(*readers, kCommitLockByte, LockKind::Read);
        read = true;
        std::this_thread::sleep_for(20ms);
    });
    // A lock on the following byte shows that the reader is queueing. Releasing before that would
    // let the writer take the lock again with nobody waiting, and the test would prove nothing.
    for (int look = 0; look < 10'000 && !writers->findLock(kCommitLockByte + 1, 1); ++look)
        std::this_thread::sleep_for(100us);
    ASSERT_TRUE(writers->findLock(kCommitLockByte + 1, 1)) << "the reader does not queue";

    // The writer's commit ends, and his next one begins at once.
    committing = {};
    committing = ByteLock::await(*writers, kCommitLockByte);
    // The reader sets `read` while holding its lock, so a writer who got in ahead of it would most
    // likely still find false.
    EXPECT_TRUE(read);
}

}  // namespace
}  // namespace dms
