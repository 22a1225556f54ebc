/*
 * Fields gathers the content of one record in little-endian order, and appendTo() puts the type
 * and length before it and adds it to a stream. toCompoundFile() wraps a finished stream of
 * records in the container that spreadsheet programs open, and fromCompoundFile() takes one out
 * again. The version decides throughout how characters are stored and what the stream is called.
 */
#include "platform/office/biff.h"

#include <gsf/gsf.h>
#include <memory>

#include "platform/values/code_page.h"
#include "platform/values/error.h"

namespace dms::biff {
namespace {

struct Unreference {
    void operator()(void* object) const { g_object_unref(object); }
};
template <typename T>
using Owned = std::unique_ptr<T, Unreference>;

/// A shorter stream would go into the container's small sectors, which some readers cannot follow.
constexpr qsizetype kShortestStream = 4096;

const char* streamName(Version version) {
    return version == Version::Five ? "Book" : "Workbook";
}

const guint8* raw(const QByteArray& bytes) {
    return reinterpret_cast<const guint8*>(bytes.constData());
}

}  // namespace

Fields& Fields::utf16(QStringView text) {
    for (const QChar character : text)
        u16(character.unicode());
    return *this;
}

// The length counts UTF-16 units, so version 5 needs encode() to give one byte for each. It is cut
// to eight bits: callers keep the text within 255 units.
Fields& Fields::shortText(const QString& text, Version version) {
    return u8(static_cast<int>(text.size())).characters(text, version);
}

Fields& Fields::longText(const QString& text, Version version) {
    return u16(static_cast<int>(text.size())).characters(text, version);
}

Fields& Fields::characters(const QString& text, Version version) {
    if (version == Version::Eight)
        return u8(1).utf16(text);
    bytes_ += encode(text);
    return *this;
}

// An empty record is its header alone: kEnd becomes the bytes 0A 00 00 00.
void Fields::appendTo(QByteArray& stream, RecordType type) const {
    stream += Fields().u16(type).u16(static_cast<int>(size())).bytes_;
    stream += bytes_;
}

QByteArray toCompoundFile(const Stream& stream) {
    // 1000 bytes of records get 3096 zeros behind them, 5000 get none.
    const QByteArray padding(std::max<qsizetype>(0, kShortestStream - stream.records.size()), '\0');
    const Owned<GsfOutput> memory(gsf_output_memory_new());
    const Owned<GsfOutfile> container(gsf_outfile_msole_new(memory.get()));
    const Owned<GsfOutput> child(gsf_outfile_new_child(container.get(), streamName(stream.version), false));
    // The child has to be closed before its container, which completes its directory on closing;
    // only then does the memory hold the whole file.
    const bool written = gsf_output_write(child.get(), stream.records.size(), raw(stream.records)) &&
                         gsf_output_write(child.get(), padding.size(), raw(padding)) &&
                         gsf_output_close(child.get()) && gsf_output_close(GSF_OUTPUT(container.get()));
    if (!written)
        throw Error(kWriteFailed, "Sešit XLS nelze sestavit.");
    return QByteArray(
        reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
        gsf_output_size(memory.get()));
}

std::optional<Stream> fromCompoundFile(const QByteArray& file) {
    const Owned<GsfInput> memory(gsf_input_memory_new(raw(file), file.size(), false));
    const Owned<GsfInfile> container(gsf_infile_msole_new(memory.get(), nullptr));
    if (!container)
        return std::nullopt;
    for (const Version version : {Version::Eight, Version::Five}) {
        const Owned<GsfInput> child(gsf_infile_child_by_name(container.get(), streamName(version)));
        // A stream cannot outgrow the file around it. A damaged size is dropped here, before it
        // decides how much memory to allocate.
        if (!child || gsf_input_size(child.get()) > file.size())
            continue;
        QByteArray records(gsf_input_size(child.get()), '\0');
        if (gsf_input_read(child.get(), records.size(), reinterpret_cast<guint8*>(records.data())))
            return Stream{version, records};
    }
    return std::nullopt;
}

}  // namespace dms::biff
