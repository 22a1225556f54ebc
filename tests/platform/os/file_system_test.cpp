/*
 * Checks how path lookup, opening modes, byte locks, replacement and appending behave on a real
 * temporary folder, and how path strings and file names are judged. Many steps expect an error
 * number, with 0 meaning success, and a following read or listing shows what a refused or failed
 * call left behind. Handles are released by resetting them or leaving their scope, so the order of
 * these releases decides which later openings and locks succeed.
 */
#include "platform/os/file_system.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <thread>

#include "platform/os/named_mutex.h"
#include "platform/os/paths.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/support.h"

namespace dms {
namespace {

using Creation = FileMode::Creation;

class FileSystemTest : public testing::Test {
protected:
    int errorOfOpening(const QString& path, FileMode mode = {}) {
        return errorNumberOf([&] { files.open(path, mode); });
    }

    TempFolder folder;
    FaultyFileSystem files{folder.path()};
};

TEST_F(FileSystemTest, ResolvesTheSuitesSpelling) {
    files.makeFolder("214\\Free\\Ceníky");
    files.writeAll("214\\FREE\\Nast.DBF", "old");
    // Must land in the existing Nast.DBF: case is ignored, Czech letters included, and ".." goes
    // back up. The check through the absolute path finds "new" there.
    files.writeAll("214/free/CENÍKY\\..\\nast.dbf", "new");
    files.writeAll("214\\free\\a.dbf", "");
    files.writeAll("214\\free\\a.cdx", "");

    // Parts that exist take their spelling from the disk; New and X do not exist and stay as
    // given.
    EXPECT_EQ(files.resolve("214\\free\\ceníky\\New\\X"), folder / "214/Free/Ceníky/New/X");
    EXPECT_EQ(files.files("214\\free\\", "*.dbf"), (QStringList{"a.dbf", "Nast.DBF"}));
    EXPECT_EQ(files.folders("214\\free"), QStringList{"Ceníky"});
    EXPECT_EQ(files.readAll(folder / "214/Free/Nast.DBF"), "new");
}

TEST_F(FileSystemTest, SaysWhyItCannotOpen) {
    files.writeAll("file", "");
    // Opening a pipe for reading can wait forever for a writer, so it has to be refused instead.
    ASSERT_EQ(mkfifo(qPrintable(folder / "pipe"), 0600), 0);
    EXPECT_EQ(errorOfOpening("missing"), kFileNotFound);
    EXPECT_EQ(errorOfOpening("no\\folder", {.creation = Creation::Always}), kInvalidPath);
    // As a C string this name would end after "file", which exists, so it must be refused before
    // it reaches the system.
    EXPECT_EQ(errorOfOpening(QString("file") + QChar::Null + ".txt"), kInvalidPath);
    EXPECT_EQ(errorOfOpening("."), kAccessDenied);
    EXPECT_EQ(errorOfOpening("pipe"), kAccessDenied);
    EXPECT_EQ(errorNumberOf([&] { files.makeFolder("file\\below"); }), kInvalidPath);
    EXPECT_EQ(errorNumberOf([&] { files.open("file")->write(0, "x"); }), kAccessDenied);
}

TEST_F(FileSystemTest, ExclusiveOpeningExcludesReadersAndWriters) {
    files.writeAll("t", "data");
    for (const bool write : {false, true}) {
        auto shared = files.open("t", {.write = write});
        EXPECT_EQ(errorOfOpening("T", {.write = true}), 0);
        // Creation::Always would empty the file, so the refusal must come before truncation; the
        // read after the loop still finds "data".
        EXPECT_EQ(errorOfOpening("t", {.exclusive = true, .creation = Creation::Always}), kAccessDenied);
        shared.reset();

        const auto exclusive = files.open("t", {.write = write, .exclusive = true});
        EXPECT_EQ(errorOfOpening("t"), kAccessDenied);
        EXPECT_EQ(errorOfOpening("t", {.exclusive = true}), kAccessDenied);
        EXPECT_EQ(errorOfOpening("t", {.write = true, .creation = Creation::Always}), kAccessDenied);
    }
    EXPECT_EQ(files.readAll("t"), "data");
    EXPECT_EQ(files.open("t", {.write = true, .creation = Creation::Always})->size(), 0);
}

TEST_F(FileSystemTest, LocksBelongToTheHandle) {
    constexpr qint64 kHeader = 0x7FFFFFFE;
    auto first = files.open("t", {.write = true, .creation = Creation::IfMissing});
    const auto second = files.open("t", {.write = true});

    // Covers bytes 0 to kHeader. Locks owned by the process, as plain POSIX record locks are,
    // would neither stop the second handle nor survive the closing of a third.
    ASSERT_TRUE(first->tryLock(0, kHeader + 1));
    EXPECT_EQ(errorOfOpening("t"), 0);  // and closing that handle frees nothing
    EXPECT_FALSE(second->tryLock(kHeader, 1, LockKind::Read));
    // Frees the last byte only: both handles can then share it for reading, while the byte before
    // it stays locked until first is closed.
    first->unlock(kHeader, 1);
    EXPECT_TRUE(second->tryLock(kHeader, 1, LockKind::Read));
    EXPECT_TRUE(first->tryLock(kHeader, 1, LockKind::Read));
    EXPECT_FALSE(second->tryLock(kHeader - 1, 1));
    first.reset();
    EXPECT_TRUE(second->tryLock(kHeader - 1, 2));
}

TEST_F(FileSystemTest, AFailedReplacementLeavesAWholeFileAndNoLitter) {
    const QByteArray large(2'500'000, 'n');
    files.writeAll("source", large);
    // Each round makes a later step of the copy fail; the loop ends after the first round in which
    // the copy finished before the fault could strike.
    for (int n = 1; n == 1 || files.struck(); ++n) {
        files.heal();
        files.writeAll("target", "old");
        files.failAt(n, FaultyFileSystem::Fault::FailFromThenOn, true);
        const int error = errorNumberOf([&] { files.copy("source", "target"); });

        const QByteArray content = files.readAll("target");
        EXPECT_EQ(error, files.struck() ? kWriteFailed : 0);
        // A late fault may strike when the new content is already in place, so either whole
        // version is accepted, but never a mixture.
        EXPECT_TRUE(content == large || (files.struck() && content == "old")) << n;
        EXPECT_EQ(files.files("."), (QStringList{"source", "target"}));
    }
}

TEST_F(FileSystemTest, AppendersLoseNoLine) {
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < 4; ++writer) {
        writers.emplace_back([this] {
            FileSystem own(folder.path());
            for (int line = 0; line < 300; ++line)
                own.append("log", "line\n");
        });
    }
    // Destroying a jthread joins it, so all 4 × 300 lines are written before the count.
    writers.clear();
    EXPECT_EQ(files.readAll("log").count("line\n"), 1200);
}

TEST_F(FileSystemTest, MemoryAndDiskFilesBehaveAlike) {
    for (const auto& file :
         {memoryFile("m"), files.open("d", {.write = true, .creation = Creation::Always})}) {
        // Shrinks to "a", then writes past the end: the gap fills with zeros, giving four bytes.
        // The first read returns 4 and leaves the last two dots of the buffer alone.
        file->write(0, "abcd");
        file->resize(1);
        file->write(3, "x");
        std::string buffer(6, '.');
        EXPECT_EQ(file->read(0, buffer), 4);
        EXPECT_EQ(file->read(9, buffer), 0);
        EXPECT_EQ(buffer, std::string("a\0\0x..", 6));
    }
}

TEST(Paths, AreTakenApartAndPutTogether) {
    const std::pair<QString, QString> cases[] = {{joinPath("a/", "\\b"), "a/b"},
                                                 {joinPath("", "/b"), "/b"},
                                                 {joinPath("a", "b"), "a\\b"},
                                                 {folderOf("a/b\\c.d"), "a/b"},
                                                 {folderOf("/a"), "/"},
                                                 {folderOf("a"), ""},
                                                 {stemOf("a\\b.c.d"), "b.c"},
                                                 {extensionOf("a.b\\c"), ""},
                                                 {withExtension("a.b\\c", "dbf"), "a.b\\c.dbf"},
                                                 {withExtension("c.dbf", "cdx"), "c.cdx"},
                                                 {withDefaultExtension("a.b\\c", "dbf"), "a.b\\c.dbf"},
                                                 {withDefaultExtension("c.DBF", "dbf"), "c.DBF"},
                                                 {withDefaultExtension("c.txt", "dbf"), "c.txt"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    for (const char* name : {"Zakázka 1.pdf", " a", ".profil", "console.txt", "COM10", "nula", "LPT.dbf"})
        EXPECT_TRUE(isValidFileName(name)) << name;
    // Device names are refused in any case, and with an extension or a blank behind them; so is a
    // trailing dot or blank.
    for (const char* name : {"", ".", "..", "..\\a", "a/b", "a:b", "a\n", "CON", "con.txt", "Nul .pdf",
                             "com1", "LPT9.dbf", "conout$", "zaloha.", "zaloha ", "a. "})
        EXPECT_FALSE(isValidFileName(name)) << name;
}

TEST(NamedMutex, HasOneHolderAtATime) {
    // The process number keeps parallel runs apart. The names below differ only after 200
    // characters, so a mutex that cut long names would confuse them.
    const QString name = QString(200, u'x') + QString::number(QCoreApplication::applicationPid());
    auto held = NamedMutex::tryAcquire(name);
    ASSERT_TRUE(held);
    EXPECT_FALSE(NamedMutex::tryAcquire(name));
    EXPECT_TRUE(NamedMutex::tryAcquire(name + "2"));
    held.reset();
    EXPECT_TRUE(NamedMutex::tryAcquire(name));
}

}  // namespace
}  // namespace dms
