#pragma once

#include "platform/tables/commit/table_files.h"

// Copies of a table's files, made before it is rewritten in place. Nobody else has such a table open.
namespace dms::tables {

using Backups = std::array<std::unique_ptr<File>, 3>;

/// Copies the files and marks the table as Rewriting: from here on, recovery puts the copies back.
void makeBackups(TableFiles& files);
Backups openBackups(const TableFiles& files);
/// Makes the table what the backups hold, and leaves it marked as Committing.
void restoreBackups(TableFiles& files);
void removeBackups(const TableFiles& files);

/// For a table in memory.
Backups copyInMemory(TableFiles& files);
void copyContent(const File& from, File& to, qint64 start = 0);

}  // namespace dms::tables
