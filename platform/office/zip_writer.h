#pragma once

#include <vector>

#include "platform/os/file_system.h"

namespace dms {

/// Collects the entries of a zip archive, in order, and then writes it. Either kind of slash separates the
/// folders of an entry's name; a name that is absolute or holds ".." throws kInvalidPath.
class ZipWriter {
public:
    enum class Packing { Deflated, Stored };
    /// Told of the entry being packed and of the bytes of content so far and in all. It must not throw.
    using Progress = std::function<void(const QString& entry, qint64 done, qint64 total)>;

    explicit ZipWriter(FileSystem& files) : files_(files) {}

    void addBytes(const QString& name, QByteArray bytes, Packing packing = Packing::Deflated);
    /// The file is read by save().
    void addFile(const QString& name, const QString& path);
    /// Adds the folder, its files and its subfolders under `name`, which may be empty. Throws kFileNotFound.
    void addFolder(const QString& name, const QString& folder);

    /// An existing file is replaced only by a complete new one; the archive never holds itself. Throws
    /// kFileNotFound for an added file that is gone, or kWriteFailed.
    void save(const QString& path, const Progress& progress = {}) const;

private:
    struct Entry {
        QString name;  ///< a folder's ends in a slash
        QString file;  ///< native; empty when `bytes` are the content
        QByteArray bytes;
        Packing packing = Packing::Deflated;
    };

    FileSystem& files_;
    std::vector<Entry> entries_;
};

}  // namespace dms
