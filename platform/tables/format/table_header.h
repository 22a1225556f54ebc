#pragma once

#include "platform/os/file_system.h"
#include "platform/tables/definition.h"

namespace dms::tables {

constexpr int kFixedHeaderSize = 32;
constexpr int kDateOffset = 1;
constexpr int kRowCountOffset = 4;
constexpr int kFlagsOffset = 28;
constexpr quint8 kVersionWithOldMemo = 0x83;
constexpr char kEndOfRows = 0x1A;

enum HeaderFlag : quint8 { kHasIndex = 1, kHasMemo = 2, kIsContainer = 4 };

/// Where one field lies in the files.
struct Column {
    int offset = 0;  ///< in the row
    int width = 0;
    int nullBit = -1;       ///< counted from the start of the row
    int counterOffset = 0;  ///< of an auto-increment field's next value and step, in the header

    bool operator==(const Column&) const = default;
};

/// The part of a table's header that only a change of structure alters.
struct TableHeader {
    /// Throws kNotATable or kTableDamaged.
    static TableHeader read(const File& file);

    bool hasMemo() const;

    quint8 version = 0;
    quint8 flags = 0;
    int length = 0;
    int rowLength = 0;
    std::optional<CodePage> codePage;
    Structure structure;          ///< with the names of at most ten characters
    std::vector<Column> columns;  ///< one for each field of `structure`
    QString container;            ///< relative to the table's folder; empty for a free table
};

/// The header of a table without rows. Throws kInvalidArgument for a structure that a file cannot hold.
QByteArray newHeader(const TableDefinition& definition, const QString& container = {}, quint8 flags = 0);

/// Where the rows and their end mark stop, by the first 32 bytes of a table.
qint64 endOfRows(const char* fixedHeader);

}  // namespace dms::tables
