/*
 * Gathers named entries, from memory or from disk, and packs them into a zip archive with libzip.
 * The add methods only check names and record where content comes from; file contents are read
 * when save() closes the archive. save() works on a filtered copy of the list and writes through
 * FileSystem::replaceWith(), while ProgressRelay translates the library's progress for the caller.
 */
#include "platform/office/zip_writer.h"

#include <zip.h>
#include <QFile>

#include "platform/os/paths.h"
#include "platform/values/error.h"

namespace dms {
namespace {

QString entryName(QString name) {
    name.replace(u'\\', u'/');
    // The slashes are already turned, so "..\x" is caught too. Whole parts are compared: "a..b"
    // passes. The colon keeps out drive letters.
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u':') || name.split(u'/').contains(".."))
        throw Error(kInvalidPath, QString("Položka archivu nemůže mít jméno „%1“.").arg(name), name);
    return name;
}

/// The format has an archive of no entries, but libzip writes no file for it.
QByteArray emptyArchive() {
    return QByteArray("PK\5\6").leftJustified(22, '\0');
}

/// Turns libzip's share of the work, in which every entry counts alike, into a name and bytes.
class ProgressRelay {
public:
    explicit ProgressRelay(const ZipWriter::Progress& progress) : progress_(progress) {}

    void add(const QString& name, qint64 size) {
        entries_.push_back({name, total_, size});
        total_ += size;
    }

    // The library keeps the pointer to this relay, so the relay must outlive the archive.
    void listenTo(zip_t* archive) {
        constexpr double kStep = 0.001;
        const auto relay = [](zip_t*, double share, void* self) {
            static_cast<ProgressRelay*>(self)->tell(share);
        };
        if (progress_)
            zip_register_progress_callback_with_state(archive, kStep, relay, nullptr, this);
    }

private:
    struct Sized {
        QString name;
        qint64 start;
        qint64 size;
    };

    // With entries of 100 and 300 bytes, a share of 0.75 is position 1.5: entry 1, half done, or
    // 100 + 150 = 250 of 400. At share 1 the index is held to the last entry. There must be at
    // least one entry, which save() ensures.
    void tell(double share) const {
        const double position = share * static_cast<double>(entries_.size());
        const size_t index = std::min(static_cast<size_t>(position), entries_.size() - 1);
        const Sized& entry = entries_[index];
        progress_(entry.name, entry.start + static_cast<qint64>((position - index) * entry.size), total_);
    }

    const ZipWriter::Progress& progress_;
    std::vector<Sized> entries_;
    qint64 total_ = 0;
};

}  // namespace

void ZipWriter::addBytes(const QString& name, QByteArray bytes, Packing packing) {
    entries_.push_back({.name = entryName(name), .bytes = std::move(bytes), .packing = packing});
}

void ZipWriter::addFile(const QString& name, const QString& path) {
    entries_.push_back({.name = entryName(name), .file = files_.resolve(path)});
}

void ZipWriter::addFolder(const QString& name, const QString& folder) {
    if (!files_.isFolder(folder))
        throw Error(kFileNotFound, QString("Složka %1 neexistuje.").arg(folder), folder);
    if (!name.isEmpty())
        entries_.push_back({.name = entryName(withSeparator(name))});
    for (const QString& file : files_.files(folder))
        addFile(withSeparator(name) + file, joinPath(folder, file));
    // folders() leaves out symbolic links, so a link back to a parent cannot make this recursion
    // endless.
    for (const QString& subfolder : files_.folders(folder))
        addFolder(withSeparator(name) + subfolder, joinPath(folder, subfolder));
}

void ZipWriter::save(const QString& path, const Progress& progress) const {
    std::vector<Entry> entries = entries_;
    // An archive saved into a folder that it packs would otherwise take in its own previous
    // version.
    std::erase_if(entries,
                  [itself = files_.resolve(path)](const Entry& entry) { return entry.file == itself; });
    if (entries.empty())
        return files_.writeAll(path, emptyArchive());
    for (const Entry& entry : entries)
        if (!entry.file.isEmpty() && !files_.isFile(entry.file))
            throw Error(kFileNotFound, QString("Soubor %1 neexistuje.").arg(entry.file), entry.file);

    ProgressRelay relay(progress);
    for (const Entry& entry : entries)
        relay.add(entry.name, entry.file.isEmpty() ? entry.bytes.size() : files_.status(entry.file).size);

    files_.replaceWith(path, [&](const QString& temporary) {
        std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
            zip_open(QFile::encodeName(temporary).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
            zip_discard);
        const auto require = [&](bool done) {
            if (done)
                return;
            // The library's own words are English; they are for whoever looks into the fault.
            if (archive)
                qWarning("%s: %s", qPrintable(path), zip_strerror(archive.get()));
            throw Error(kWriteFailed, QString("Archiv %1 nelze zapsat.").arg(path), path);
        };
        require(archive != nullptr);
        relay.listenTo(archive.get());

        // Sources only point to the content until zip_close() reads it, so the entries must live
        // that long. When two entries share a name, the later one replaces the earlier.
        for (const Entry& entry : entries) {
            const QByteArray name = entry.name.toUtf8();
            zip_source_t* source =
                entry.file.isEmpty()
                    ? zip_source_buffer(archive.get(), entry.bytes.constData(), entry.bytes.size(), 0)
                    : zip_source_file(archive.get(), QFile::encodeName(entry.file).constData(), 0, 0);
            require(source != nullptr);
            const zip_int64_t index =
                zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            // The archive takes over a source only when adding succeeds.
            if (index < 0)
                zip_source_free(source);
            require(index >= 0);
            if (entry.packing == Packing::Stored)
                require(zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) == 0);
        }
        // The packing happens here, and so do the progress calls. Success frees the archive, hence
        // the release below; after a failure it is still open and the deleter discards it.
        require(zip_close(archive.get()) == 0);
        std::ignore = archive.release();
    });
}

}  // namespace dms
