/*
 * Packs in two steps on one object: loadfileinf() walks the sources and gathers their files in a
 * ZipWriter, then arch_add() saves it to the archive's path. The writer in `listed_` links them;
 * it is empty until a listing has begun and again after one failed, and arch_add() then returns
 * false. Set `cminpath` before listing and `onProgress` before saving, as that is when they are
 * read.
 */
#include "programs/backup/packman.h"

#include "platform/os/paths.h"

namespace dms {

packman::packman(Context& context, QString archive, std::vector<Source> sources)
    : context_(context), archive_(std::move(archive)), sources_(std::move(sources)) {}

bool packman::loadfileinf() {
    skippedLinks_.clear();
    try {
        // Replaces the writer of an earlier listing, so a repeated call does not add its files
        // twice.
        ZipWriter& zip = listed_.emplace(context_.files());
        for (const Source& source : sources_) {
            if (!context_.files().isFolder(source.folder))
                throw Error(kFileNotFound, QString("Složka %1 neexistuje.").arg(source.folder),
                            source.folder);
            list(source.folder, source, zip);
        }
        return true;
    } catch (const Error& error) {
        listed_.reset();
        context_.report(error, "packman");
        return false;
    }
}

bool packman::arch_add() {
    if (!listed_)
        return false;
    try {
        listed_->save(archive_, onProgress);
        return true;
    } catch (const Error& error) {
        context_.report(error, "packman");
        return false;
    }
}

void packman::list(const QString& folder, const Source& source, ZipWriter& zip) {
    for (const QString& file : context_.files().files(folder, source.mask)) {
        const QString path = joinPath(folder, file);
        zip.addFile(storedName(path), path);
    }
    if (!source.withSubfolders)
        return;
    for (const QString& subfolder : context_.files().folders(folder))
        list(joinPath(folder, subfolder), source, zip);
    // A link can lead up the tree, and the archive would then grow until the disk is full.
    for (const QString& link : context_.files().linkedFolders(folder)) {
        const QString path = context_.files().resolve(joinPath(folder, link));
        skippedLinks_ << path;
        context_.log(
            Error(kInvalidPath, QString("Záloha vynechala %1: je to odkaz na složku.").arg(path), path),
            "packman");
    }
}

QString packman::storedName(const QString& path) const {
    const QString full = context_.files().resolve(path);
    // The added slash keeps "/database/x" from counting as below "/data". With that base,
    // "/data/mzdy/a" is stored as "mzdy/a", and "/tmp/b" as "tmp/b", without its leading slash.
    const QString base = context_.files().resolve(cminpath) + u'/';
    return full.mid(full.startsWith(base) ? base.size() : 1).remove(u':');  // of a drive letter
}

}  // namespace dms
