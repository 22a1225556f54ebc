#include "platform/tables/format/memo_file.h"

#include "platform/tables/format/bytes.h"

namespace dms::tables {
namespace {

constexpr int kHeaderSize = 512;
constexpr int kNewBlockSize = 64;
constexpr int kOldBlockSize = 512;
constexpr int kValueHeaderSize = 8;
constexpr int kFirstRead = 1024;
constexpr quint32 kTextKind = 1;
constexpr char kOldEndOfValue = 0x1A;

}  // namespace

MemoFile::MemoFile(File& file, Format format) : file_(&file), format_(format), blockSize_(kOldBlockSize) {
    if (format == Format::Old)
        return;
    const QByteArray header = readBytes(file, 0, 8);
    blockSize_ = header.size() == 8 ? big<quint16>(header.constData() + 6) : 0;
    if (blockSize_ == 0)
        throw damaged(kMemoDamaged, file.path(), "nemá platnou hlavičku");
    // Some writers leave the last block unfilled.
    if (big<quint32>(header.constData()) * blockSize_ > file.size() + blockSize_)
        throw damaged(kMemoDamaged, file.path(), "je kratší, než uvádí jeho hlavička");
}

void MemoFile::format(File& file) {
    QByteArray header(kHeaderSize, '\0');
    putBig<quint32>(header.data(), kHeaderSize / kNewBlockSize);
    putBig<quint16>(header.data() + 6, kNewBlockSize);
    file.write(0, header);
    file.resize(header.size());
}

QByteArray MemoFile::read(quint32 block) const {
    if (block == 0)
        return {};
    if (!file_)
        throw Error(kMemoDamaged, "Soubor s texty tabulky není otevřen.");
    const qint64 offset = block * blockSize_;
    if (format_ == Format::Old)
        return readOld(offset);

    const QByteArray start = readBytes(*file_, offset, kFirstRead);
    if (offset < kHeaderSize || start.size() < kValueHeaderSize)
        throw damaged(kMemoDamaged, file_->path(), "záznam odkazuje mimo soubor");
    const qint64 length = big<quint32>(start.constData() + 4);
    if (kValueHeaderSize + length <= start.size())
        return start.mid(kValueHeaderSize, length);
    if (offset + kValueHeaderSize + length > file_->size())
        throw damaged(kMemoDamaged, file_->path(), "text přesahuje konec souboru");
    return readBytes(*file_, offset + kValueHeaderSize, length);
}

QByteArray MemoFile::readOld(qint64 offset) const {
    QByteArray value;
    for (;;) {
        const QByteArray part = readBytes(*file_, offset + value.size(), kOldBlockSize);
        if (part.isEmpty())
            throw damaged(kMemoDamaged, file_->path(), "text přesahuje konec souboru");
        if (const qsizetype end = part.indexOf(kOldEndOfValue); end >= 0)
            return value + part.left(end);
        value += part;
    }
}

quint32 MemoFile::append(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return 0;
    const auto blocksOf = [this](qint64 size) { return (size + blockSize_ - 1) / blockSize_; };
    const qint64 block = blocksOf(std::max<qint64>(file_->size(), kHeaderSize));
    const qint64 blocks = blocksOf(kValueHeaderSize + bytes.size());

    QByteArray value(blocks * blockSize_, '\0');
    putBig<quint32>(value.data(), kTextKind);
    putBig<quint32>(value.data() + 4, bytes.size());
    std::ranges::copy(bytes, value.data() + kValueHeaderSize);
    file_->write(block * blockSize_, value);
    writeWord(*file_, 0, qToBigEndian<quint32>(block + blocks));
    return block;
}

}  // namespace dms::tables
