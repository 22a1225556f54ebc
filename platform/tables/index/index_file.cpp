#include "platform/tables/index/index_file.h"

#include "platform/tables/format/bytes.h"
#include "platform/values/text.h"

namespace dms::tables {
namespace {

constexpr int kTagHeaderSize = 1024;
constexpr int kCounterOffset = 8;
constexpr int kTextsOffset = 512;
constexpr KeyShape kDirectoryShape{10, ' '};

enum Option : quint8 { kUnique = 1, kCandidate = 4, kConditional = 8, kAlways = 0x60, kDirectory = 0x80 };

/// A tag's header, followed by its empty root page.
QByteArray newTag(quint32 offset, const Tag& tag, KeyShape shape, quint8 options) {
    const QByteArray key = encode(tag.key) + '\0';
    const QByteArray condition = encode(tag.condition) + '\0';
    if (key.size() + condition.size() > kTagHeaderSize - kTextsOffset)
        throw Error(kInvalidArgument, QString("Výraz indexu %1 je příliš dlouhý.").arg(tag.name), tag.name);

    QByteArray bytes(kTagHeaderSize, '\0');
    char* header = bytes.data();
    putLittle<quint32>(header, offset + kTagHeaderSize);
    putLittle<quint16>(header + 12, shape.length);
    header[14] = char(options | kAlways | (tag.candidate ? kCandidate : 0) |
                      (tag.condition.isEmpty() ? 0 : kConditional));
    header[15] = 1;
    putLittle<quint16>(header + 502, tag.descending);
    putLittle<quint16>(header + 504, key.size());
    putLittle<quint16>(header + 506, condition.size());
    putLittle<quint16>(header + 510, key.size());
    std::ranges::copy(QByteArray(key + condition), header + kTextsOffset);

    Node root(shape, true);
    root.root = true;
    return bytes.append(root.encode().data(), kPageSize);
}

}  // namespace

IndexFile::IndexFile(File& file, const RowLayout& layout, const QString& alias) : pages_(file) {
    if (file.size() % kPageSize != 0)
        throw pages_.damage("končí uprostřed stránky");
    std::map<quint32, QString> names;
    for (TreeWalk walk(Tree(pages_, 0, kDirectoryShape), {}, false); !walk.atEnd(); walk.advance()) {
        const Entry entry = walk.entry();
        names[entry.row] = decode(untilZero(QByteArrayView(entry.key.data(), entry.key.size())));
    }
    for (const auto& [header, name] : names)
        readTag(tagName(name), header, layout, alias);
}

void IndexFile::readTag(const QString& name, quint32 header, const RowLayout& layout, const QString& alias) {
    const QByteArray bytes = readBytes(pages_.file(), header, kTagHeaderSize);
    const int length = bytes.size() == kTagHeaderSize ? little<quint16>(bytes.constData() + 12) : 0;
    if (header % kPageSize != 0 || length == 0 || length > kLongestKey)
        throw pages_.damage("index " + name + " nemá platnou hlavičku");

    const quint8 options = bytes[14];
    const QList<QByteArray> texts = bytes.mid(kTextsOffset).split('\0');
    const Tag tag{.name = name,
                  .key = decode(texts.value(0)),
                  .condition = options & kConditional ? decode(texts.value(1)) : QString(),
                  .descending = little<quint16>(bytes.constData() + 502) != 0,
                  .candidate = bool(options & kCandidate)};
    try {
        tags_.emplace_back(tag, layout, alias, length);
        headers_.push_back(header);
        if (options & kUnique)
            tags_.back().keepOneRowPerKey();
    } catch (const Error& error) {
        const QString& path = pages_.file().path();
        foreignTag_.emplace(kIndexDamaged,
                            QString("Index %1 v souboru %2 nelze použít: %3").arg(name, path, error.text()),
                            path);
    }
}

void IndexFile::format(File& file, const std::vector<TagKey>& tags) {
    QByteArray bytes = newTag(0, {}, kDirectoryShape, kDirectory);
    std::map<std::string, quint32> headers;
    for (const TagKey& key : tags) {
        const QString& name = key.tag().name;
        const std::string padded = encode(padRight(name, kDirectoryShape.length)).toStdString();
        if (name.isEmpty() || !headers.emplace(padded, bytes.size()).second)
            throw Error(kInvalidArgument, QString("Název indexu „%1“ je prázdný nebo se opakuje.").arg(name));
        bytes += newTag(bytes.size(), key.tag(), key.shape(), key.keepsOneRowPerKey() ? kUnique : 0);
    }
    file.write(0, bytes);
    file.resize(bytes.size());

    PageCache pages(file);
    for (const auto& [name, header] : headers)
        Tree(pages, 0, kDirectoryShape).insert({name, header});
    pages.flush();
}

RowKeys IndexFile::keysOf(const StoredRow& row) const {
    RowKeys keys(tags_.size());
    for (size_t i = 0; i < tags_.size(); ++i)
        if (tags_[i].admits(row))
            keys[i] = tags_[i].keyOf(row);
    return keys;
}

std::optional<quint32> IndexFile::firstRowWith(int tag, const std::string& key) {
    const TreeWalk walk(tree(tag), {key, 0}, false);
    if (walk.atEnd() || walk.entry().key != key)
        return std::nullopt;
    return walk.entry().row;
}

void IndexFile::update(quint32 row, const RowKeys& before, const RowKeys& after) {
    for (int i = 0; i < std::ssize(tags_); ++i) {
        const bool entered = !before.empty() && before[i];
        if (entered && before[i] == after[i])
            continue;
        const bool everyRow = !tags_[i].keepsOneRowPerKey();
        if (entered && (everyRow || firstRowWith(i, *before[i]) == row))
            tree(i).erase({*before[i], row});
        if (after[i] && (everyRow || !firstRowWith(i, *after[i])))
            tree(i).insert({*after[i], row});
    }
}

quint32 IndexFile::changeCounter() const {
    char counter[4] = {};
    pages_.file().read(kCounterOffset, counter);
    return big<quint32>(counter);
}

void IndexFile::flush() {
    if (pages_.flush())
        writeWord(pages_.file(), kCounterOffset, qToBigEndian<quint32>(changeCounter() + 1));
}

}  // namespace dms::tables
