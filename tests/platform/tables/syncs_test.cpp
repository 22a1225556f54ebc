// What a commit asks of the disk.
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

/// Counts the syncs of files and of folders.
class CountingFileSystem : public FileSystem {
public:
    using FileSystem::FileSystem;

    // Every file opened through this system is wrapped, so no sync made through a File escapes the
    // count.
    std::unique_ptr<File> open(const QString& path, FileMode mode) override {
        return std::make_unique<CountedFile>(*this, FileSystem::open(path, mode));
    }
    void syncFolder(const QString& path) override {
        ++syncs;
        FileSystem::syncFolder(path);
    }

    // Atomic, so that syncs from more than one thread would be counted correctly; the test sets it
    // back to 0 before the commit it measures.
    std::atomic<int> syncs = 0;

private:
    // Passes each call on to the real file, so the engine works on real data and real locks; only
    // sync() does something more. It refers to the file system that opened it, which must
    // therefore outlive it.
    class CountedFile final : public File {
    public:
        CountedFile(CountingFileSystem& owner, std::unique_ptr<File> file)
            : owner_(owner), file_(std::move(file)) {}

        const QString& path() const override { return file_->path(); }
        qint64 size() const override { return file_->size(); }
        qint64 read(qint64 offset, std::span<char> buffer) const override {
            return file_->read(offset, buffer);
        }
        void write(qint64 offset, QByteArrayView bytes) override { file_->write(offset, bytes); }
        void resize(qint64 size) override { file_->resize(size); }
        void sync() override {
            ++owner_.syncs;
            file_->sync();
        }
        bool tryLock(qint64 offset, qint64 length, LockKind kind) override {
            return file_->tryLock(offset, length, kind);
        }
        void unlock(qint64 offset, qint64 length) override { file_->unlock(offset, length); }
        std::optional<LockedRange> findLock(qint64 offset, qint64 length, LockKind kind) const override {
            return file_->findLock(offset, length, kind);
        }

    private:
        CountingFileSystem& owner_;
        std::unique_ptr<File> file_;
    };
};

struct Case {
    const char* name;
    bool twoTables;
    Transaction::Kind kind;
    int syncs;
};

// GoogleTest finds this function by its name and signature and prints a failing parameter by its
// name instead of its bytes.
void PrintTo(const Case& scenario, std::ostream* out) {
    *out << scenario.name;
}

// The journals, which decide the commit, before anything is overwritten; then all that was written, before
// the journals go. A rewrite of one table has its files synced before the mark that decides it.
const Case kCases[] = {
    {"OneTable", false, Transaction::Kind::Rows, 1 + 3},
    {"TwoTables", true, Transaction::Kind::Rows, 2 + 5},
    {"Rewrite", false, Transaction::Kind::Bulk, 3 + 1},
};

class Syncs : public testing::TestWithParam<Case> {};

// The objects are destroyed in the reverse of this order: the session goes before the engine, the
// engine before the file system that its files refer to, and the folder last.
TEST_P(Syncs, AreThoseThatSurvivingAPowerCutNeeds) {
    TempFolder folder;
    CountingFileSystem files(folder.path());
    TableEngine engine(files);
    DataSession session(engine);
    // Only the bulk case opens the tables exclusively; the cases with Kind::Rows commit to shared
    // ones.
    const bool exclusive = GetParam().kind == Transaction::Kind::Bulk;
    Cursor& parts = session.createTable("parts", partsDefinition(), {.exclusive = exclusive});
    Cursor& moves = session.createTable("moves", partsDefinition(), {.exclusive = exclusive});
    insertCodes(parts, "A B C");

    Transaction transaction(session, GetParam().kind);
    // Each case changes one row and inserts another with a memo. With twoTables the insert goes to
    // `moves`, so the same amount of work is spread over two tables.
    parts.first();
    parts.set("qty", 5);
    (GetParam().twoTables ? moves : parts).insert({{"code", "N"}, {"note", "memo"}});
    // Creating and filling the tables and making the changes may sync as well, so the count starts
    // again just before the commit.
    files.syncs = 0;
    transaction.commit();
    // The number has to match exactly: a missing sync could cost data in a power cut, and an extra
    // one makes every commit slower.
    EXPECT_EQ(files.syncs, GetParam().syncs);
}

// The names of the cases become parts of the test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(, Syncs, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dms
