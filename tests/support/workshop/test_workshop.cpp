/*
 * Sets up a workshop in a temporary or given folder for a test, and runs test work in forked
 * processes. Both constructors end in signIn(), which builds the file system and the error
 * recorder before the host. Errors handed to goEr pile up in the recorder until takeErrors()
 * empties it, and the destructor turns the rest into test failures. A forked child reports through
 * its exit code, as its test results stay in its own memory.
 */
#include "tests/support/workshop/test_workshop.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QStandardPaths>

#include "host/workshop/sample_data/install.h"

namespace dms {

class TestWorkshop::RecordedErrors : public ErrorManager {
public:
    void Handle(const Error& error, const QString&, int) override { errors.push_back(error); }

    std::vector<Error> errors;
};

TestWorkshop::TestWorkshop(int user) : ownFolder_(std::in_place), folder_(ownFolder_->path()) {
    installSampleData(WorkshopFolders(folder_), clock.now(), Durability::Throwaway);
    signIn(user, {});
}

TestWorkshop::TestWorkshop(const QString& folder, int user, const MakeFiles& makeFiles) : folder_(folder) {
    signIn(user, makeFiles);
}

TestWorkshop::~TestWorkshop() {
    for (const Error& error : takeErrors())
        ADD_FAILURE() << "goEr got error " << error.number() << " from " << error.procedure().toStdString()
                      << ", line " << error.line() << ": " << error.what();
}

void TestWorkshop::signIn(int user, const MakeFiles& makeFiles) {
    QStandardPaths::setTestModeEnabled(true);  // away from the developer's own private settings
    const WorkshopFolders folders(folder_);
    files_ = makeFiles ? makeFiles(folders.program()) : std::make_unique<FaultyFileSystem>(folders.program());
    errors_ = std::make_unique<RecordedErrors>();
    host_ = std::make_unique<Workshop>(folders, *files_, desktop, clock, user);
    // The context holds a bare pointer, so errors_ must outlive host_. It does, because host_ is
    // declared after it and destroyed first.
    context().goEr = errors_.get();
    session().settings().lockWait = {};
    host().settings().set("printing/system_printers", "0");  // no test may use up paper
}

Cursor& TestWorkshop::row(const QString& alias, const Record& wanted) {
    Cursor& cursor = table(alias);
    if (!cursor.find(wanted))
        throw Error(kEndOfFile, "The test asked for a row that " + alias + " does not have.", alias);
    return cursor;
}

std::vector<Record> TestWorkshop::rows(const QString& alias, const Record& wanted) {
    std::vector<Record> found;
    const auto keep = [&](const Row& row) { found.push_back(row.record()); };
    if (wanted.size() == 0)
        table(alias).forEach(keep);
    else
        table(alias).forEach(wanted, keep);
    return found;
}

InspectionCall TestWorkshop::selectOrder(const QString& czak) {
    host().selectOrder(czak);
    return host().inspectionCall();
}

std::vector<Error> TestWorkshop::takeErrors() {
    return std::exchange(errors_->errors, {});
}

namespace {

[[noreturn]] void runChild(const std::function<void()>& work) {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    // The fork copies the parent's results too. With 2 parts inherited, one failed expectation
    // here makes 3, and the child exits with 1.
    const int inherited = result.total_part_count();
    try {
        work();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The other process threw: " << error.what();
    }
    // _exit() flushes no streams and runs no exit handlers or destructors copied from the parent,
    // so output must be flushed by hand.
    std::fflush(nullptr);
    _exit(result.total_part_count() > inherited ? 1 : 0);
}

}  // namespace

int inAnotherProcess(const std::function<void()>& work) {
    return inOtherProcesses(1, [&](int) { work(); }).front();
}

std::vector<int> inOtherProcesses(int count, const std::function<void(int number)>& work) {
    // Text still buffered at the fork would be printed by the parent and again by each child.
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int number = 0; number < count; ++number) {
        children.push_back(fork());
        if (children.back() == 0)
            runChild([&] { work(number); });
    }

    std::vector<int> exitCodes;
    for (const pid_t child : children) {
        int status = 0;
        // A failed fork left -1 in the list, and waitpid(-1) would reap some other child. That
        // case and death by a signal both give -1.
        const bool exited = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
        exitCodes.push_back(exited ? WEXITSTATUS(status) : -1);
    }
    return exitCodes;
}

}  // namespace dms
