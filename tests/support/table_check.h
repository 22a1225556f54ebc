#pragma once

#include <QString>

namespace dms {

/// Reads every ".dbf" in and below a folder with dbfread and index_dump. Gives one line for each fault, and
/// nothing when all rows and memos can be read and every tag holds each row once, in order and under the key
/// that its fields give. After a kill, open the tables first: that is what recovers them.
QString faultsOfTablesIn(const QString& folder);

}  // namespace dms
