// An import or a stock rebuild killed halfway, and then only the host started on the folder.
#include <QDirIterator>
#include <QProcess>

#include "checks/stock/consistency.h"
#include "checks/stock/rebuild.h"
#include "tests/checks/storekeeper.h"
#include "tests/servisw/forms/import/importer.h"
#include "tests/support/table_check.h"

namespace dms {
namespace {

using testing::HasSubstr;

struct Work {
    const char* name;
    QString operation;
    /// Gives the changes that its file system counted since `arm`.
    std::function<int(const QString& folder, const std::function<void(FaultyFileSystem&)>& arm)> run;
};

void PrintTo(const Work& work, std::ostream* out) {
    *out << work.name;
}

int transfer(const QString& folder, const std::function<void(FaultyFileSystem&)>& arm, ImportKind::Id kind) {
    Importer user(folder, sample::kStorekeeper);
    user.loadSample(kind);
    arm(user.faults());
    if (kind == ImportKind::kCustomers)
        transferCustomers(user.request());
    else
        transferStockCards(user.request(), 1, TargetRows::Discard);
    return user.faults().changes();
}

const Work kWork[] = {
    {"CustomerImport", "Import zákazníků",
     [](const QString& folder, const auto& arm) { return transfer(folder, arm, ImportKind::kCustomers); }},
    {"StockImport", "Import skladových karet",
     [](const QString& folder, const auto& arm) { return transfer(folder, arm, ImportKind::kStockCards); }},
    {"StockRebuild", "Přepočet skladové karty",
     [](const QString& folder, const auto& arm) {
         TestWorkshop user(folder, sample::kStorekeeper);
         // A wrong running balance on its card, so that the rebuild changes the card and the item together.
         Cursor& issue = user.row("skarty", {{"id", 143}});
         if (issue.number("sspocet") != 99)
             issue.set("sspocet", 99);
         Cursor& item = user.row("sklad", {{"poloz_id", kUnbalancedItem}});
         Cursor& batches = user.session().open(user.context().dataPath("sklady\\skzasob"));
         const StockRules rules = stockRulesOf(user.context(), item);
         arm(user.faults());
         rebuildStockItem(user.context(), {item, user.table("skarty"), batches}, rules);
         return user.faults().changes();
     }},
};

/// The real executable, as a script would start it to prepare a folder: without a display.
int startHost(const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/Didir214", {"--init", "--data", folder});
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return process.exitCode();
}

/// Every row of every table below the folder, as dbfread reads it.
QString rowsOf(const QString& folder) {
    return runPython(R"(import dbfread, pathlib, sys
for path in sorted(pathlib.Path(sys.argv[1]).rglob('*')):
    if path.suffix.lower() == '.dbf':
        table = dbfread.DBF(path, encoding='cp1250', char_decode_errors='replace')
        print(path.name, [list(row.values()) for row in table], [list(row.values()) for row in table.deleted])
)",
                     {folder});
}

class KilledWork : public testing::TestWithParam<Work> {
protected:
    KilledWork() {
        workshop.host().closeTables();  // the work needs some of them exclusively
        // What comes before the work, such as the import's source definitions, stays in the state before.
        EXPECT_EQ(inAnotherProcess([&] { GetParam().run(workshop.folder(), [](auto&) { _exit(0); }); }), 0);
        const QDir root(workshop.folder());
        for (QDirIterator file(root.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            snapshot[root.relativeFilePath(path)] = files.readAll(path);
        }
    }

    /// Every file of the folder as it was, and no other.
    void restore() {
        const QDir root(workshop.folder());
        for (QDirIterator file(root.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            if (const QString path = file.next(); !snapshot.contains(root.relativeFilePath(path)))
                files.remove(path);
        for (const auto& [path, bytes] : snapshot.asKeyValueRange())
            files.writeAll(root.filePath(path), bytes);
    }

    /// Tables that carry a mark, read past any lock.
    QStringList marked() const {
        QStringList found;
        for (QDirIterator file(data(), {"*.dbf"}, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            QFile table(file.next());
            if (table.open(QIODevice::ReadOnly) && quint8(table.read(17).leftJustified(17).at(16)) != 0)
                found << file.fileName();
        }
        return found;
    }

    QString data() const { return workshop.folder() + "/data"; }
    QStringList logLines() {
        const QString log = workshop.folder() + "/chyby.log";
        return files.isFile(log) ? QString::fromUtf8(files.readAll(log)).split(u'\n', Qt::SkipEmptyParts)
                                 : QStringList();
    }

    TestWorkshop workshop{sample::kStorekeeper};
    FileSystem files;
    QMap<QString, QByteArray> snapshot;
};

TEST_P(KilledWork, LeavesEveryTableWholeAndAsBeforeOnceTheHostHasStarted) {
    const QString before = rowsOf(data());
    const QString folder = workshop.folder();
    const QString counted = folder + "/changes";
    ASSERT_EQ(inAnotherProcess([&] {
                  const int changes =
                      GetParam().run(folder, [](FaultyFileSystem& faults) { faults.failAt(1 << 30); });
                  FileSystem().writeAll(counted, QByteArray::number(changes));
              }),
              0);
    const int changes = files.readAll(counted).toInt();
    ASSERT_GE(changes, 8);
    const QString after = rowsOf(data());
    ASSERT_NE(before, after);

    int told = 0;
    for (const int eighth : {1, 3, 5, 7}) {
        const int point = changes * eighth / 8;
        SCOPED_TRACE(point);
        restore();
        ASSERT_EQ(inAnotherProcess([&] {
                      GetParam().run(folder,
                                     [&](FaultyFileSystem& faults) { faults.exitAt(point, eighth == 3); });
                  }),
                  FaultyFileSystem::kExitCode);
        const bool cutShort = !marked().isEmpty();

        ASSERT_EQ(startHost(folder), 0);
        EXPECT_THAT(marked(), testing::IsEmpty());
        EXPECT_EQ(faultsOfTablesIn(data()), "");
        const QString found = rowsOf(data());
        EXPECT_TRUE(found == before || found == after);
        const QStringList entries = logLines().filter("Nedokončený zápis");
        ASSERT_EQ(entries.size(), cutShort ? 1 : 0) << logLines().join(u'\n').toStdString();
        if (cutShort && entries[0].contains(GetParam().operation)) {
            EXPECT_THAT(entries[0].toStdString(), HasSubstr(found == before ? "vrácen zpět" : "dokončen"));
            ++told;
        } else if (cutShort) {
            EXPECT_EQ(found, before)
                << "killed before it could say whose it was, and so before it changed a row";
        }
        if (eighth == 7) {
            // Only once: a second start finds nothing more to do.
            ASSERT_EQ(startHost(folder), 0);
            EXPECT_EQ(logLines().filter("Nedokončený zápis").size(), entries.size());
        }
        files.remove(folder + "/chyby.log");
    }
    EXPECT_GE(told, 2);  // a commit killed before its journals were whole cannot say whose it was
}

INSTANTIATE_TEST_SUITE_P(, KilledWork, testing::ValuesIn(kWork),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dms
