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
        if (tables_.size() == 1 && tables_.front().rewritten)
            rewriteOne();
        else
            journalled();
    }

private:
    struct Table : CommitShare {
        qint64 end = 0;                  ///< of the table file once it is changed; the journal starts here
        std::optional<Journal> journal;  ///< from the moment that the table is marked

        File& disk() const { return files->table().disk(); }
    };

    /// The commit takes effect once every table's journal is whole: recovery finishes it from there.
    void journalled() {
        try {
            for (Table& table : tables_)
                writeJournal(table);
        } catch (...) {
            attempt([this] { takeBack(); });  // undecided either way: a journal is missing
            throw;
        }
        try {
            syncJournals();
            apply();
        } catch (...) {
            // The journals are whole, on the disk or about to be. Taken back, the commit failed; where that
            // is impossible, it stands, and the next user finishes it.
            if (attempt([this] { takeBack(); }))
                throw;
            noteDecision();
            return;
        }
        noteDecision();
        retire();
    }

    /// A rewrite of one table takes effect with the change of its mark.
    void rewriteOne() {
        Table& only = tables_.front();
        try {
            only.files->sync();
            only.end = only.files->table().size();
            only.files->setMark(Mark::Committing);
        } catch (...) {
            only.files->discard();
            attempt([&] { recoverAlone(*only.files); });
            throw;
        }
        if (durable_) {
            try {
                only.disk().sync();
            } catch (const Error&) {
                // A decision that cannot be taken back stands. Reporting it as failed would have it booked
                // twice.
                if (attempt([&] { only.files->setMark(Mark::Rewriting); }))
                    throw;
            }
        }
        noteDecision();
        attempt([&] { retireTable(only); });
    }

    void writeJournal(Table& table) {
        Journal journal;
        if (table.rewritten) {
            table.files->sync();  // the rewrite is on the disk before the journal that keeps it
            journal.fromBackups = true;
            journal.commitCounter = table.files->stamp().commitCounter();
        } else {
            journal = Journal::ofStaged(*table.files);
            journal.commitCounter = table.files->beginCommit();
        }
        journal.finishes = true;
        table.end = table.files->table().size();
        journal.writer = table.files->writer;
        journal.written = QDateTime::currentDateTimeUtc();
        if (!marker_.isEmpty()) {
            for (const Table& each : tables_)
                journal.tablePaths
                    << QDir(folderOf(table.files->path())).relativeFilePath(each.files->path());
            journal.marker = QDir(folderOf(table.files->path())).relativeFilePath(marker_);
            journal.position = &table - tables_.data();
            journal.tables = tables_.size();
        }
        const QByteArray bytes = journal.encode();
        table.journal = std::move(journal);
        table.disk().write(table.end, bytes);
    }

    void syncJournals() {
        if (!durable_)
            return;
        std::vector<std::function<void()>> syncs;
        for (Table& table : tables_)
            syncs.push_back([&table] { table.disk().sync(); });
        system_.syncTogether(syncs);
    }

    void apply() {
        std::vector<File*> changed;
        for (Table& table : tables_) {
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

    /// Puts every table back as it was. Until the first journal is cut off on the disk, the commit may still
    /// take effect; once it is, the commit is undone whatever happens next.
    void takeBack() {
        for (Table& table : tables_)
            table.files->discard();
        for (Table& table : tables_)
            if (table.journal && !table.rewritten)
                table.journal->undo(*table.files);
        bool first = true;
        for (Table& table : tables_) {
            if (!table.rewritten && !table.journal)
                continue;  // not reached, and so not marked
            try {
                if (table.rewritten) {
                    restoreBackups(*table.files);
                    removeBackups(*table.files);
                } else {
                    table.disk().resize(table.journal->parts[kTablePart].size);
                }
                table.files->setMark(Mark::None);
                table.disk().sync();
            } catch (const Error&) {
                if (first)
                    throw;
                // Left marked: its journal alone no longer decides anything, and its next user tidies it up.
            }
            first = false;
        }
    }

    /// A bulk transaction's note tells that its work has taken effect.
    void noteDecision() {
        for (Table& table : tables_)
            if (table.rewritten && table.files->note)
                attempt([&] { table.files->note->decide(); });
    }

    /// A rewrite's mark changes first, and on the disk: once the first journal goes, the commit no longer
    /// shows as having taken effect, and a rewrite still marked as such would be put back from its backups.
    void retire() {
        const bool marked = attempt([this] {
            for (Table& table : tables_) {
                if (table.rewritten) {
                    table.files->setMark(Mark::Committing);
                    if (durable_)
                        table.disk().sync();
                }
            }
        });
        if (!marked)
            return;  // every journal still says that the commit took effect
        for (Table& table : tables_)
            attempt([&] { retireTable(table); });
    }

    void retireTable(Table& table) {
        if (table.rewritten)
            removeBackups(*table.files);
        table.disk().resize(table.end);
        table.files->setMark(Mark::None);
    }

    bool durable_;
    FileSystem& system_;
    std::vector<Table> tables_;
    QString marker_;  ///< names a commit over several tables; only a recovery makes the file
};

}  // namespace

void commitFiles(const std::vector<CommitShare>& shares, Durability durability) {
    Commit(shares, durability).run();
}

}  // namespace dms::tables
