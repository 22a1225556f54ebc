#pragma once

#include <QDateTime>

#include "platform/tables/commit/table_files.h"

namespace dms::tables {

/// What it takes to undo or to finish one table's share of a commit. It lies behind the rows of the table
/// file while the commit lasts.
struct Journal {
    struct Before {
        qint64 size = -1;  ///< -1: the file takes no part
        QMap<qint64, QByteArray> bytes;
        QMap<qint64, QByteArray> after;  ///< what the commit writes, of a journal that can be finished
    };

    /// Notes what the staged writes would overwrite.
    static Journal ofStaged(const TableFiles& files);
    /// Nothing unless the file ends in the whole journal of the commit that its header counts.
    static std::optional<Journal> read(const TableFiles& files);
    QByteArray encode() const;
    /// Puts the bytes and the companions' sizes back. The journal itself stays.
    void undo(TableFiles& files) const;
    /// Writes what the commit writes, and syncs it. The journal itself stays.
    void finish(TableFiles& files) const;
    /// Whether the files hold other bytes than those that the journal would put back, the mark aside.
    bool isApplied(const TableFiles& files) const;

    quint32 commitCounter = 0;
    bool fromBackups = false;  ///< undone by restoring the backups
    /// The commit took effect as soon as the journals of all its tables were whole, and is finished from
    /// `after` (or its rewrite kept). Without it, an older writer's commit is decided by its marker.
    bool finishes = false;
    std::array<Before, 3> parts;

    // Of a commit over several tables.
    /// Relative to the table's folder. It names the commit. A writer that finishes makes no such file: its
    /// recovery does, to note that the commit took effect (docs/commit-protocol.md).
    QString marker;
    qint32 position = 0;
    qint32 tables = 1;

    // For whoever has to tell what a kill cut short. A journal of an older writer has none of these.
    WriterLabel writer;
    QDateTime written;       ///< UTC
    QStringList tablePaths;  ///< all the commit's tables, relative to the table's folder
};

}  // namespace dms::tables
