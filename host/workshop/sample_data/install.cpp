/*
 * Fills a data folder with built-in sample tables, reports and layouts. installSampleData() picks
 * the file system and wraps errors; install() takes the lock, builds a draft, syncs it if asked,
 * and moves it into place. The sample tables are made only when the data folder is empty, whereas
 * the shipped files are added wherever they are missing.
 */
#include "host/workshop/sample_data/install.h"

#include "host/workshop/built_in_files.h"
#include "host/workshop/host_settings.h"
#include "host/workshop/keys.h"
#include "host/workshop/lock_file.h"
#include "host/workshop/sample_data/table_text.h"
#include "host/workshop/sample_data/unsynced_files.h"
#include "platform/os/paths.h"
#include "platform/reports/definition/report_text.h"
#include "platform/values/error.h"

// Everything is first made in a draft folder and then moved into place. The data root moves last and in one
// step, so a folder that has one is complete.
namespace dms {
namespace {

void makeTables(DataSession& session, const QString& textPath, const QString& folder, QDate today) {
    // One text file can describe several tables. They are made in the order of the text.
    for (const DescribedTable& table :
         readTableText(QString::fromUtf8(builtInFile(textPath)), textPath, today))
        makeDescribedTable(session, folder, table);
}

void makeSampleWorkshop(DataSession& session, const WorkshopFolders& draft, QDate today) {
    for (const QString& path : builtInFiles("host/workshop/sample_data/tables"))
        makeTables(session, path, draft.data(), today);
    session.files().writeAll(draft.settingsFile(), HostSettings::shippedFile());
}

void makeShippedFiles(DataSession& session, const WorkshopFolders& draft, QDate today) {
    installReports(session, draft.program() + "reports/");

    const QString layouts = draft.program() + "form_def/";
    session.files().makeFolder(layouts);
    for (const QString& path : builtInFiles("form_def")) {
        // A text file here describes tables and becomes real ones; other files are copied byte for
        // byte.
        if (extensionOf(path) == "txt")
            makeTables(session, path, layouts, today);
        else
            session.files().writeAll(layouts + fileNameOf(path), builtInFile(path));
    }
}

void makeDraft(const WorkshopFolders& draft, bool withSampleWorkshop, QDate today) {
    // The draft is written without syncing even for Durability::Safe. A broken draft is simply
    // made again, and install() syncs the finished one in a single pass.
    UnsyncedFiles files(draft.root());
    files.makeFolder(draft.system());
    TableEngine engine(files);
    // Registered before a table is made, so that index keys can call these functions.
    registerKeyFunctions(engine, draft.data());
    DataSession session(engine);
    if (withSampleWorkshop)
        makeSampleWorkshop(session, draft, today);
    makeShippedFiles(session, draft, today);
}

void removeTree(FileSystem& files, const QString& folder) {
    if (!files.isFolder(folder))
        return;
    // Depth first, because the folder itself can go only once it is empty.
    for (const QString& name : files.folders(folder))
        removeTree(files, joinPath(folder, name));
    for (const QString& name : files.linkedFolders(folder))
        files.remove(joinPath(folder, name));  // the link, and nothing of where it leads
    for (const QString& name : files.files(folder))
        files.remove(joinPath(folder, name));
    files.removeFolder(folder);
}

void syncTree(FileSystem& files, const QString& folder) {
    for (const QString& name : files.folders(folder))
        syncTree(files, joinPath(folder, name));
    // Opened for writing because the file is to be flushed; the handle closes at the end of the
    // statement. The folder follows its files, so that their names are on the disk too.
    for (const QString& name : files.files(folder))
        files.open(joinPath(folder, name), {.write = true})->sync();
    files.syncFolder(folder);
}

/// Moves the files that `to` lacks, with their folders. The folder `except` stays where it is.
void moveMissingFiles(FileSystem& files, const QString& from, const QString& to, const QString& except) {
    files.makeFolder(to);
    for (const QString& name : files.folders(from)) {
        // The paths are compared as text, so `except` must end in a slash.
        if (from + name + '/' != except)
            moveMissingFiles(files, from + name + '/', to + name + '/', except);
    }
    for (const QString& name : files.files(from)) {
        // A file that is already there wins. The draft's copy stays behind and is removed with the
        // draft.
        if (!files.isFile(to + name))
            files.rename(from + name, to + name);
    }
    files.syncFolder(to);
}

/// This is the first write into the folder, and so the place where one that cannot be written shows.
std::unique_ptr<File> lockForInstalling(FileSystem& files, const WorkshopFolders& folders) {
    try {
        return waitForLockFile(files, folders.root() + ".instalace.lck");
    } catch (const Error& error) {
        // The error number is kept, so callers can still tell the cause; only the text gains an
        // explanation.
        throw Error(error.number(), "Nelze do ní zapisovat. " + error.text());
    }
}

void install(FileSystem& files, const WorkshopFolders& folders, QDate today, Durability durability) {
    // Held until install() returns. Another copy waits here and looks at the data folder only
    // afterwards, when it is already filled.
    const auto lock = lockForInstalling(files, folders);
    const WorkshopFolders draft(folders.root() + ".instalace");
    // Linked folders count as content too, so a data folder that holds nothing but a link is not
    // taken for an empty one.
    const bool empty = files.folders(folders.data()).isEmpty() && files.files(folders.data()).isEmpty() &&
                       files.linkedFolders(folders.data()).isEmpty();

    // A run that was cut short may have left a draft behind.
    removeTree(files, draft.root());
    makeDraft(draft, empty, today);
    if (durability == Durability::Safe)
        syncTree(files, draft.root());
    // Reports and layouts go first. If the run stops before the rename below, the data folder is
    // still empty, and the next run makes the sample again.
    moveMissingFiles(files, draft.root(), folders.root(), draft.data());
    if (empty) {
        files.rename(draft.data(), folders.data());
        // Makes the rename itself durable.
        files.syncFolder(folders.root());
    }
    removeTree(files, draft.root());
}

}  // namespace

void installSampleData(const WorkshopFolders& folders, const QDateTime& now, Durability durability) {
    const auto files =
        durability == Durability::Safe ? std::make_unique<FileSystem>() : std::make_unique<UnsyncedFiles>();
    try {
        install(*files, folders, now.date(), durability);
    } catch (const Error& error) {
        throw Error(
            error.number(),
            QString("Datovou složku '%1' se nepodařilo připravit.\n%2").arg(folders.root(), error.text()),
            folders.root());
    }
}

}  // namespace dms
