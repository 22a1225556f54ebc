#include "platform/tables/commit/commit.h"

#include <QDir>
#include <QRandomGenerator>

#include "platform/os/paths.h"
#include "platform/tables/commit/backups.h"
#include "platform/tables/commit/journal.h"
#include "platform/tables/commit/recovery.h"
#include "platform/tables/commit/work_note.h"
#include "platform/values/error.h"

namespace dms::tables {
namespace {

/// For the steps whose failure changes no outcome: the table stays marked, and its next user recovers it.
bool attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const Error&) {
        return false;
    }
}

class Commit {
public:
    Commit(const std::vector<CommitShare>& shares, Durability durability)
        : durable_(durability == Durability::OnDisk), system_(*shares.front().files->system()) {
        for (const CommitShare& share : shares)
            tables_.push_back({share});
        if (shares.size() > 1)
            marker_ = QString("%1.%2.commit")
                          .arg(shares.front().files->path())
                          .arg(QRandomGenerator::system()->generate64(), 0, 36);
    }

    void run() {
        try {
            prepare();
            apply();
            decide();
            confirm();
            noteDecision();
        } catch (...) {
            for (Table& table : tables_) {
                table.files->discard();
                attempt([&] { recoverAlone(*table.files); });
            }
            throw;
        }
        for (Table& table : tables_)
            attempt([&] { retire(table); });
    }

private:
    struct Table : CommitShare {
        qint64 end = 0;  ///< of the table file once it is changed; the journal starts here
        QByteArray journal;

        File& disk() const { return files->table().disk(); }
    };

    bool hasMarker() const { return !marker_.isEmpty(); }

    void prepare() {
        for (Table& table : tables_)
            writeJournal(table);
        if (hasMarker())
            createMarker();
        if (!durable_)
            return;
        std::vector<std::function<void()>> syncs;
        for (Table& table : tables_)
            if (!table.journal.isEmpty())  // a rewritten table without one is on the disk already
                syncs.push_back([&table] { table.disk().sync(); });
        if (hasMarker())
            syncs.push_back([this] { system_.syncFolder(folderOf(marker_)); });
        system_.syncTogether(syncs);
    }

    void writeJournal(Table& table) {
        Journal journal;
        if (table.rewritten) {
            table.files->sync();
            journal.fromBackups = true;
            journal.commitCounter = table.files->stamp().commitCounter();
        } else {
            journal = Journal::ofStaged(*table.files);
            journal.commitCounter = table.files->beginCommit();
        }
        table.end = table.files->table().size();
        journal.writer = table.files->writer;
        journal.written = QDateTime::currentDateTimeUtc();
        if (hasMarker()) {
            for (const Table& each : tables_)
                journal.tablePaths
                    << QDir(folderOf(table.files->path())).relativeFilePath(each.files->path());
            journal.marker = QDir(folderOf(table.files->path())).relativeFilePath(marker_);
            journal.position = &table - tables_.data();
            journal.tables = tables_.size();
        } else if (table.rewritten) {
            return;
        }
        table.journal = journal.encode();
        table.disk().write(table.end, table.journal);
    }

    void createMarker() { system_.open(marker_, {.write = true, .creation = FileMode::Creation::IfMissing}); }

    void apply() {
        std::vector<File*> changed;
        for (Table& table : tables_) {
            if (table.rewritten && hasMarker()) {
                table.files->setMark(Mark::Committing);
                changed.push_back(&table.disk());
            }
            for (const Part part : kParts) {
                if (StagedFile* file = table.files->opened(part); file && !file->extents().empty()) {
                    file->apply();
                    changed.push_back(file);
                }
            }
        }
        if (!durable_)
            return;
        std::vector<std::function<void()>> syncs;
        for (File* file : changed)
            syncs.push_back([file] { file->sync(); });
        system_.syncTogether(syncs);
    }

    /// The one step at which the commit takes effect.
    void decide() {
        Table& only = tables_.front();
        if (hasMarker())
            system_.remove(marker_);
        else if (only.rewritten)
            only.files->setMark(Mark::Committing);
        else
            only.disk().resize(only.end);
    }

    void takeBackDecision() {
        Table& only = tables_.front();
        if (hasMarker())
            createMarker();
        else if (only.rewritten)
            only.files->setMark(Mark::Rewriting);
        else
            only.disk().write(only.end, only.journal);
    }

    void confirm() {
        if (!durable_)
            return;
        try {
            hasMarker() ? system_.syncFolder(folderOf(marker_)) : tables_.front().disk().sync();
        } catch (const Error&) {
            // A decision that cannot be taken back stands. Reporting it as failed would have it booked twice.
            if (attempt([this] { takeBackDecision(); }))
                throw;
        }
    }

    /// A bulk transaction's note tells that its work has taken effect.
    void noteDecision() {
        for (Table& table : tables_)
            if (table.rewritten && table.files->note)
                attempt([&] { table.files->note->decide(); });
    }

    void retire(Table& table) {
        if (table.rewritten)
            removeBackups(*table.files);
        if (hasMarker())
            table.disk().resize(table.end);
        table.files->setMark(Mark::None);
    }

    bool durable_;
    FileSystem& system_;
    std::vector<Table> tables_;
    QString marker_;
};

}  // namespace

void commitFiles(const std::vector<CommitShare>& shares, Durability durability) {
    Commit(shares, durability).run();
}

}  // namespace dms::tables
