#pragma once

#include "platform/office/zip_writer.h"
#include "platform/suite/context.h"

namespace dms {

/// The archiver: packs folders into one zip file. It reports its own failures to the host.
class packman {
public:
    struct Source {
        QString folder;
        bool withSubfolders = true;
        QString mask = "*.*";
    };

    packman(Context& context, QString archive, std::vector<Source> sources);

    /// Lists the files to pack. False when a folder is missing. A link to a folder is not followed: it is
    /// logged and left out.
    bool loadfileinf();
    /// Writes the listed files; an archive of that name is replaced only by a complete new one. False when
    /// that failed, or when nothing has been listed.
    bool arch_add();

    /// Files below this folder are stored by their path from it; all others by their full path.
    QString cminpath;
    ZipWriter::Progress onProgress;

    /// The links to folders that the last listing left out, as native paths.
    const QStringList& skippedLinks() const { return skippedLinks_; }

private:
    void list(const QString& folder, const Source& source, ZipWriter& zip);
    QString storedName(const QString& path) const;

    Context& context_;
    QString archive_;
    std::vector<Source> sources_;
    std::optional<ZipWriter> listed_;
    QStringList skippedLinks_;
};

}  // namespace dms
