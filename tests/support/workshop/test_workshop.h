#pragma once

#include "host/workshop/sample.h"
#include "host/workshop/siblings/workshop_siblings.h"
#include "host/workshop/workshop.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/support.h"

namespace dms {

/// A whole workshop for one test: fresh sample data in a temporary folder, and one user signed in to it with
/// the host's tables open and sample::kOrdinaryOrder current.
///
///     class Reserving : public testing::Test, public TestWorkshop {};
///
///     TEST_F(Reserving, LeavesALockedItemAlone) {
///         TestWorkshop colleague(folder(), sample::kStorekeeper);
///         colleague.row("sklad", {{"poloz_id", 1}}).lock();
///         ... work with context() ...
///         EXPECT_THAT(desktop.takeTexts(), ...);
///     }
class TestWorkshop {
public:
    using MakeFiles = std::function<std::unique_ptr<FileSystem>(const QString& workingFolder)>;

    explicit TestWorkshop(int user = sample::kAdvisor);
    /// One more user of the folder() of another TestWorkshop, in this process or in a forked child. With
    /// `makeFiles`, this user reaches the disk through the file system that it makes.
    TestWorkshop(const QString& folder, int user, const MakeFiles& makeFiles = {});
    /// Fails the test when goEr got an error that takeErrors() did not take.
    virtual ~TestWorkshop();

    ScriptedDesktop desktop;
    TestClock clock;

    /// Its host objects are plain data that a test may change, or set to null.
    Context& context() { return host().context(); }
    /// The host's own session. It does not wait for locks.
    DataSession& session() { return context().session; }
    FileSystem& files() { return *files_; }
    /// The same file system, to make it fail. Not for a user with `makeFiles`.
    FaultyFileSystem& faults() { return dynamic_cast<FaultyFileSystem&>(*files_); }
    Workshop& host() { return *host_; }
    /// The native path of the data folder.
    const QString& folder() const { return folder_; }

    /// One of the host's open tables.
    Cursor& table(const QString& alias) { return session().cursor(alias); }
    /// That table, moved to the first row with these values. Throws when there is none.
    Cursor& row(const QString& alias, const Record& wanted);
    /// Copies of its rows with these values, or of all rows. The cursor does not move.
    std::vector<Record> rows(const QString& alias, const Record& wanted = {});

    /// Makes the job order the current row of `aozak`, and gives what the host would pass to the add-on.
    InspectionCall selectOrder(const QString& czak);

    /// The errors that goEr got since the last call. Here it shows no dialog and writes no log.
    std::vector<Error> takeErrors();

    /// Replaces the sibling programs by a subclass of WorkshopSiblings that inherits its constructor.
    template <std::derived_from<WorkshopSiblings> Replacement>
    Replacement& replaceSiblings() {
        auto replacement = std::make_unique<Replacement>(host().settings());
        host().useSiblings(*replacement);
        siblings_ = std::move(replacement);
        return static_cast<Replacement&>(*siblings_);
    }

private:
    class RecordedErrors;

    void signIn(int user, const MakeFiles& makeFiles);

    std::optional<TempFolder> ownFolder_;
    QString folder_;
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<RecordedErrors> errors_;
    std::unique_ptr<Siblings> siblings_;
    std::unique_ptr<Workshop> host_;
};

/// Runs `work` in a forked child and gives its exit code: 0 when it returned, 1 when it threw or a test
/// expectation failed there, FaultyFileSystem::kExitCode when that ended it. The child must sign in a user of
/// its own and leave the parent's tables and windows alone.
int inAnotherProcess(const std::function<void()>& work);
/// The same for `count` children that run at once; each gets its number, from 0.
std::vector<int> inOtherProcesses(int count, const std::function<void(int number)>& work);

}  // namespace dms
