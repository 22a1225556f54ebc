/*
 * Builds, stores and replays the record of which bytes one table's commit changes. ofStaged()
 * compares the staged extents with the disk, so it must run before they are applied. encode()
 * turns the result into a block for the end of the table file, and read() finds it from there.
 * undo() and finish() write old or new bytes at fixed offsets, so repeating either after a kill
 * gives the same result.
 */
#include "platform/tables/commit/journal.h"

#include <QDataStream>
#include <QIODevice>

#include "platform/tables/format/bytes.h"
#include "platform/values/error.h"

namespace dms::tables {
namespace {

constexpr int kTrailerSize = 16;  // the body's length and its checksum
constexpr auto kStreamVersion = QDataStream::Qt_6_0;

/// FNV-1a.
quint64 checksumOf(QByteArrayView bytes) {
    quint64 hash = 0xCBF29CE484222325;
    for (const char byte : bytes)
        hash = (hash ^ quint8(byte)) * 0x100000001B3;
    return hash;
}

/// Runs of unchanged bytes shorter than this stay in the changed runs around them.
constexpr qsizetype kShortestGap = 16;

/// Of a run of bytes that the commit overwrites, only those that it changes: a whole row is written for
/// one field, and the journal of a large table is then small enough to fit in the room of its last block.
void noteChanges(Journal::Before& before, qint64 offset, const QByteArray& old, QByteArrayView staged) {
    qsizetype at = 0;
    const qsizetype size = std::min(old.size(), staged.size());
    while (at < size) {
        if (old[at] == staged[at]) {
            ++at;
            continue;
        }
        // Differences with a shorter gap between them join in one run. For old ABCDEFGH and staged
        // ABxDEFyH, at is 2, the scan runs on to 8 and trimming the equal H gives end 7: CDEFG is
        // noted for undoing, xDEFy for finishing.
        qsizetype end = at + 1;
        for (qsizetype same = 0; end < size && same < kShortestGap; ++end)
            same = old[end] == staged[end] ? same + 1 : 0;
        while (old[end - 1] == staged[end - 1])
            --end;
        before.bytes.insert(offset + at, old.sliced(at, end - at));
        before.after.insert(offset + at, staged.sliced(at, end - at).toByteArray());
        at = end;
    }
}

}  // namespace

Journal Journal::ofStaged(const TableFiles& files) {
    Journal journal;
    for (const Part part : kParts) {
        const StagedFile* file = files.opened(part);
        // The table takes part even with nothing staged for it, because a commit taken back cuts
        // the file to the size noted here.
        if (!file || (part != kTablePart && file->extents().empty()))
            continue;
        Before& before = journal.parts[part];
        before.size = file->disk().size();
        for (const auto& [offset, bytes] : file->extents()) {
            const QByteArrayView staged(bytes.data(), qsizetype(bytes.size()));
            // Only bytes already on the disk have an old value. With 100 bytes there, an extent of
            // 25 at offset 90 keeps 10 for comparison and the other 15 go to `after` at 100; an
            // extent at 120 keeps 0.
            const qsizetype kept = qsizetype(std::clamp<qint64>(before.size - offset, 0, staged.size()));
            noteChanges(before, offset, readBytes(file->disk(), offset, kept), staged.first(kept));
            if (kept < staged.size())
                before.after.insert(offset + kept, staged.sliced(kept).toByteArray());
        }
    }
    journal.finishes = true;
    return journal;
}

QByteArray Journal::encode() const {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << commitCounter << fromBackups << marker << position << tables;
    for (const Before& before : parts)
        out << before.size << before.bytes;
    out << writer.operation << writer.workstation << written.toMSecsSinceEpoch() << tablePaths;
    // These fields come last because read() stops where an older writer's body ends and leaves the
    // rest at their defaults.
    out << finishes;
    for (const Before& before : parts)
        out << before.after;

    char trailer[kTrailerSize];
    putLittle<qint64>(trailer, body.size());
    putLittle<quint64>(trailer + 8, checksumOf(body));
    return body.append(trailer, kTrailerSize);
}

// Works backwards from the end of the file: with 5216 bytes and a length of 200, end is 5200 and
// the body starts at 5000. A journal cut short in writing fails the length or checksum test.
std::optional<Journal> Journal::read(const TableFiles& files) {
    const File& file = files.table().disk();
    const qint64 end = file.size() - kTrailerSize;
    if (end <= 0)
        return std::nullopt;
    const QByteArray trailer = readBytes(file, end, kTrailerSize);
    const auto length = little<qint64>(trailer.constData());
    if (length <= 0 || length > end)
        return std::nullopt;
    const QByteArray body = readBytes(file, end - length, length);
    if (checksumOf(body) != little<quint64>(trailer.constData() + 8))
        return std::nullopt;

    Journal journal;
    QDataStream in(body);
    in.setVersion(kStreamVersion);
    in >> journal.commitCounter >> journal.fromBackups >> journal.marker >> journal.position >>
        journal.tables;
    for (Before& before : journal.parts)
        in >> before.size >> before.bytes;
    if (!in.atEnd()) {
        qint64 written = 0;
        in >> journal.writer.operation >> journal.writer.workstation >> written >> journal.tablePaths;
        journal.written = QDateTime::fromMSecsSinceEpoch(written, Qt::UTC);
    }
    if (!in.atEnd()) {
        in >> journal.finishes;
        for (Before& before : journal.parts)
            in >> before.after;
    }
    // The counter turns away a whole journal that belongs to another commit.
    if (in.status() != QDataStream::Ok || journal.commitCounter != files.stamp().commitCounter())
        return std::nullopt;
    return journal;
}

void Journal::undo(TableFiles& files) const {
    for (const Part part : kParts) {
        const Before& before = parts[part];
        const StagedFile* staged = before.size < 0 ? nullptr : files.find(part);
        if (!staged)
            continue;
        File& file = staged->disk();
        // The table is not cut here, since its journal lies behind the rows and has to outlast the
        // undo in case that is interrupted.
        if (part != kTablePart)
            file.resize(before.size);
        for (auto run = before.bytes.begin(); run != before.bytes.end(); ++run)
            file.write(run.key(), run.value());
        file.sync();
    }
}

void Journal::finish(TableFiles& files) const {
    for (const Part part : kParts) {
        const Before& before = parts[part];
        if (before.size < 0 || before.after.isEmpty())
            continue;
        // undo() passes over a missing file, but here its new bytes would be lost, so the
        // exception stops the work while the journal is still in place.
        const StagedFile* staged = files.find(part);
        if (!staged)
            throw Error(kFileNotFound,
                        QString("Zápis do tabulky %1 nelze dokončit: chybí její soubor %2.")
                            .arg(files.path(), partPath(files.path(), part)),
                        files.path());
        File& file = staged->disk();
        for (auto run = before.after.begin(); run != before.after.end(); ++run)
            file.write(run.key(), run.value());
        file.sync();
    }
}

bool Journal::isApplied(const TableFiles& files) const {
    for (const Part part : kParts) {
        const StagedFile* staged = files.opened(part);
        if (parts[part].size < 0 || !staged)
            continue;
        // One differing run is enough, as recovery counts on a commit being applied wholly or not
        // at all. Appended bytes are in `after` alone and are not looked at.
        for (auto run = parts[part].bytes.begin(); run != parts[part].bytes.end(); ++run) {
            QByteArray now = readBytes(staged->disk(), run.key(), run.value().size());
            QByteArray then = run.value();
            if (part == kTablePart && run.key() <= kMarkOffset && run.key() + then.size() > kMarkOffset) {
                // The mark changes apart from the staged writes, so it is cut out of both sides. A
                // run that starts 3 bytes before it gives at = 3: the first 3 bytes and those
                // behind the mark are compared.
                const qint64 at = kMarkOffset - run.key();
                now = now.left(at) + now.mid(at + kMarkSize);
                then = then.left(at) + then.mid(at + kMarkSize);
            }
            if (now != then)
                return true;
        }
    }
    return false;
}

}  // namespace dms::tables
