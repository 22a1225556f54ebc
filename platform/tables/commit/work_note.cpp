#include "platform/tables/commit/work_note.h"

#include <QDir>
#include <QRandomGenerator>

#include "platform/os/paths.h"
#include "platform/tables/format/bytes.h"

// A note is lines of UTF-8 that an administrator can read: "key=value", of which only whole lines count.
namespace dms::tables {
namespace {

constexpr char kOperation[] = "operation=";
constexpr char kWorkstation[] = "workstation=";
constexpr char kStarted[] = "started=";
constexpr char kTable[] = "table=";
constexpr char kDecided[] = "decided";

}  // namespace

WorkNote::~WorkNote() {
    if (!file_)
        return;
    // Removed under its lock: whoever takes the lock afterwards finds the note gone.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            system_.remove(file_->path());
            return;
        } catch (const Error& error) {
            qWarning("%s", error.what());  // else the next recovery of the folder removes it
        }
    }
}

void WorkNote::add(const QString& table) {
    const QString path = system_.resolve(table);
    if (tables_.contains(path))
        return;
    if (!file_) {
        const QString name = QString("%1.%2.%3")
                                 .arg(path)
                                 .arg(QRandomGenerator::system()->generate64(), 0, 36)
                                 .arg(kExtension);
        file_ = system_.open(name, {.write = true, .creation = FileMode::Creation::Always});
        if (!file_->tryLock(0, 1, LockKind::Write))
            throw Error(kWriteFailed, QString("Soubor %1 nelze uzamknout.").arg(name), name);
        append(kOperation + writer_.operation);
        append(kWorkstation + writer_.workstation);
        append(kStarted + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    }
    // Not synced: the note names the work for the log and ties its tables together for a kill, which leaves
    // the page cache whole. After a power cut each table's own mark and backups still put it back, only
    // unnamed.
    append(kTable + QDir(folderOf(file_->path())).relativeFilePath(QDir::fromNativeSeparators(path)));
    tables_ << path;
}

void WorkNote::decide() {
    if (!file_ || std::exchange(decided_, true))
        return;
    append(kDecided);
}

void WorkNote::append(const QString& line) {
    file_->write(file_->size(), (line + u'\n').toUtf8());
}

WorkNote::Content WorkNote::read(FileSystem& system, const File& note) {
    Content content;
    QByteArray bytes = readBytes(note, 0, note.size());
    bytes.truncate(bytes.lastIndexOf('\n') + 1);
    const QString folder = folderOf(note.path());
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(kOperation))
            content.writer.operation = line.mid(qsizetype(strlen(kOperation)));
        else if (line.startsWith(kWorkstation))
            content.writer.workstation = line.mid(qsizetype(strlen(kWorkstation)));
        else if (line.startsWith(kStarted))
            content.started = QDateTime::fromString(line.mid(qsizetype(strlen(kStarted))), Qt::ISODateWithMs);
        else if (line.startsWith(kTable))
            content.tables << system.resolve(joinPath(folder, line.mid(qsizetype(strlen(kTable)))));
        else if (line == kDecided)
            content.decided = true;
    }
    return content;
}

}  // namespace dms::tables
