#pragma once

#include "platform/os/file_system.h"

namespace dms::tables {

/// The values of a table's memo fields. A value is only ever added, never overwritten, so whoever has read a
/// row may fetch its memos later and without a lock. Packing the table frees the old ones.
class MemoFile {
public:
    enum class Format { Current, Old };  ///< the old one, ".dbt", is only read

    /// For a table without memo fields.
    MemoFile() = default;
    /// Throws kMemoDamaged.
    MemoFile(File& file, Format format);
    /// Leaves `file` a memo file without values.
    static void format(File& file);

    /// Throws kMemoDamaged.
    QByteArray read(quint32 block) const;
    /// Gives the value's block; 0 for an empty value.
    quint32 append(QByteArrayView bytes);

private:
    QByteArray readOld(qint64 offset) const;

    File* file_ = nullptr;
    Format format_ = Format::Current;
    qint64 blockSize_ = 0;
};

}  // namespace dms::tables
