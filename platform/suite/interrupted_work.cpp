/*
 * Keeps notices of interrupted work in one UTF-8 text file under the data root, a line for each,
 * with the oldest first. keepNotice() appends to it and takeNotices() removes what it hands out;
 * both read the whole file and write it back whole. lineOf() sets the column order that
 * takeNotices() reads by index, so the two must change together.
 */
#include "platform/suite/interrupted_work.h"

#include "platform/os/paths.h"

namespace dms {
namespace {

constexpr char kNoticeFile[] = "prerusene_operace.txt";
// Counts the new notice too: with 100 lines in the file, mid(1) keeps the newest 99 before the new
// one is added.
constexpr qsizetype kKeptNotices = 100;

QString outcomeName(tables::Outcome outcome) {
    switch (outcome) {
        case tables::Outcome::Undone:
            return "vraceno";
        case tables::Outcome::Finished:
            return "dokonceno";
        case tables::Outcome::Unclear:
            break;
    }
    return "nejasne";
}

// Searches through outcomeName(), so both directions share one spelling. An unknown word reads as
// Unclear.
tables::Outcome outcomeNamed(const QString& name) {
    for (const tables::Outcome outcome :
         {tables::Outcome::Undone, tables::Outcome::Finished, tables::Outcome::Unclear})
        if (outcomeName(outcome) == name)
            return outcome;
    return tables::Outcome::Unclear;
}

/// One notice on a line: the start, the outcome, the workstation and the operation, between tabs.
QString lineOf(const InterruptedWork& work) {
    // A tab or line feed inside a name would break the split into four columns.
    const auto clean = [](QString text) { return text.replace(u'\t', u' ').replace(u'\n', u' '); };
    return QStringList{work.started.toString(Qt::ISODate), outcomeName(work.outcome), clean(work.workstation),
                       clean(work.operation)}
        .join(u'\t');
}

}  // namespace

void keepNotice(FileSystem& files, const QString& dataRoot, const RecoveredCommit& commit) {
    if (commit.writer.operation.isEmpty())
        return;
    const InterruptedWork work{commit.writer.operation, commit.writer.workstation, commit.started,
                               commit.outcome};
    const QString path = joinPath(dataRoot, kNoticeFile);
    QStringList lines;
    if (files.isFile(path))
        lines = QString::fromUtf8(files.readAll(path)).split(u'\n', Qt::SkipEmptyParts);
    // Notices of work whose program never asks for them are not kept for ever.
    lines = lines.mid(std::max<qsizetype>(0, lines.size() - kKeptNotices + 1)) << lineOf(work);
    files.writeAll(path, (lines.join(u'\n') + u'\n').toUtf8());
}

std::vector<InterruptedWork> takeNotices(FileSystem& files, const QString& dataRoot,
                                         const QStringList& operations) {
    const QString path = joinPath(dataRoot, kNoticeFile);
    if (!files.isFile(path))
        return {};
    std::vector<InterruptedWork> taken;
    QStringList kept;
    for (const QString& line : QString::fromUtf8(files.readAll(path)).split(u'\n', Qt::SkipEmptyParts)) {
        // Empty columns survive this split, so a notice without a start or workstation still has
        // four.
        const QStringList columns = line.split(u'\t');
        // Lines of other operations, or of another shape, go back unchanged.
        if (columns.size() != 4 || !operations.contains(columns[3])) {
            kept << line;
            continue;
        }
        taken.push_back({columns[3], columns[2], QDateTime::fromString(columns[0], Qt::ISODate),
                         outcomeNamed(columns[1])});
    }
    if (taken.empty())
        return {};
    // The file changes before the caller gets the notices; from then on `taken` holds the only
    // copy.
    if (kept.isEmpty())
        files.remove(path);
    else
        files.writeAll(path, (kept.join(u'\n') + u'\n').toUtf8());
    return taken;
}

QString describeWork(const QString& operation, const QString& workstation, const QDateTime& started) {
    QStringList parts;
    if (!operation.isEmpty())
        parts << operation;
    if (!workstation.isEmpty())
        parts << "stanice " + workstation;
    if (started.isValid())
        parts << "začátek " + started.toLocalTime().toString("d.M.yyyy HH:mm:ss");
    return parts.join(", ");
}

}  // namespace dms
