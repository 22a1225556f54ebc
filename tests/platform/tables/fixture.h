/*
 * Gives the table tests a temporary folder, a file system that can fail or exit at a chosen write,
 * and two sessions on one engine above it. The helpers fill a small table with three tags and a
 * memo, list its codes, restore saved files and run work in a child process that may be killed.
 */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include "platform/tables/guards.h"
#include "platform/tables/transaction.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/support.h"
#include "tests/support/table_check.h"

namespace dms {

using testing::ElementsAre;
using testing::IsEmpty;

inline TableDefinition partsDefinition() {
    return {Structure::parse("code C(8), stock I, qty N(8,2), note M"),
            {{"code", "code"}, {"stockcode", "STR(stock)+code"}, {"qty", "qty"}}};
}

/// The codes of the visible rows, in the cursor's order.
inline QString codes(const Cursor& cursor) {
    QStringList all;
    cursor.forEach([&](const Row& row) { all << row.text("code"); });
    return all.join(' ');
}

inline void insertCodes(Cursor& cursor, const QString& list) {
    for (const QString& code : list.split(' '))
        cursor.insert({{"code", code}, {"stock", 1}, {"qty", 10}});
}

/// Removes the files `present` and writes `originals` again.
inline void putBack(FileSystem& files, const QStringList& present,
                    const QMap<QString, QByteArray>& originals) {
    for (const QString& path : present)
        files.remove(path);
    for (auto file = originals.begin(); file != originals.end(); ++file)
        files.writeAll(file.key(), file.value());
}

/// Runs `work` in a child process, which exits with 0 unless it throws.
inline pid_t startProcess(const std::function<void()>& work) {
    // The child works on a copy of memory, so a fault armed there, or a table opened there, does
    // not exist for the parent. Only the files are shared.
    const pid_t child = fork();
    if (child != 0)
        return child;
    try {
        work();
    } catch (const std::exception& error) {
        fprintf(stderr, "%s\n", error.what());
        _exit(1);
    }
    // _exit() skips the destructors and exit handlers of the test program, which belong to the
    // parent.
    _exit(0);
}

inline int exitCodeOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    // -1 stands for a child that a signal has ended.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Two users on one folder. Neither waits for a lock.
class TablesTest : public testing::Test {
protected:
    TablesTest() { mine.settings().lockWait = theirs.settings().lockWait = {}; }

    Cursor& createParts(const QString& list = "B D A C", const OpenOptions& options = {}) {
        Cursor& parts = mine.createTable("parts", partsDefinition(), options);
        insertCodes(parts, list);
        parts.first();
        return parts;
    }

    // The order matters: each of these is built on one above it and must be destroyed before it.
    TempFolder folder;
    FaultyFileSystem files{folder.path()};
    TableEngine engine{files};
    DataSession mine{engine};
    DataSession theirs{engine};
};

}  // namespace dms
