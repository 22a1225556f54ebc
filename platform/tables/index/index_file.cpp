/*
 * Keeps the tags of one index file. The tree at offset 0 is a directory that maps a tag's name to
 * the offset of its header, and each tag has a tree of its own. Changes arrive in two ways:
 * `update` alters the trees at once, while `addLater` collects keys until takeInWaiting merges
 * them. Waiting keys must therefore go in before a tag's tree is read or changed, which `tree`,
 * `update` and `flush` see to. tags_, headers_ and, once filled, waiting_ share one index per tag.
 */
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
    // Both texts, with their closing zeros, share the 512 bytes of the header that follow
    // kTextsOffset.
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

    // An empty leaf as root makes the tag usable at once, and takeInWaiting recognizes it as a
    // tree that can be built in one go.
    Node root(shape, true);
    root.root = true;
    return bytes.append(root.encode().data(), kPageSize);
}

}  // namespace

IndexFile::IndexFile(File& file, const RowLayout& layout, const QString& alias) : pages_(file) {
    if (file.size() % kPageSize != 0)
        throw pages_.damage("končí uprostřed stránky");
    // Ordering by header offset instead of name brings back the order in which `format` was given
    // the tags.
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
    // A tag that cannot be set up does not keep the file from opening: its error is stored and the
    // others load. emplace_back comes first, so a throw from it leaves tags_ and headers_ equally
    // long.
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
        // Names are compared padded, as the directory holds them, so two that differ only in
        // trailing blanks collide.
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

Tree IndexFile::tree(int tag) {
    takeInWaiting(tag);
    return storedTree(tag);
}

std::optional<quint32> IndexFile::firstRowWith(int tag, const std::string& key) {
    // Starting at row 0 finds the key's first entry whatever its row. Waiting keys are not seen,
    // so callers take them in first.
    const TreeWalk walk(storedTree(tag), {key, 0}, false);
    if (walk.atEnd() || walk.entry().key != key)
        return std::nullopt;
    return walk.entry().row;
}

void IndexFile::update(quint32 row, const RowKeys& before, const RowKeys& after) {
    for (int i = 0; i < std::ssize(tags_); ++i) {
        const bool entered = !before.empty() && before[i];
        if (entered && before[i] == after[i])
            continue;
        takeInWaiting(i);
        const bool everyRow = !tags_[i].keepsOneRowPerKey();
        // Where a key keeps one row, only the row that holds the entry may remove it. If rows 5
        // and 9 share a key and the entry names 5, a new key for row 9 erases nothing.
        if (entered && (everyRow || firstRowWith(i, *before[i]) == row))
            storedTree(i).erase({*before[i], row});
        if (after[i] && (everyRow || !firstRowWith(i, *after[i])))
            storedTree(i).insert({*after[i], row});
    }
}

void IndexFile::addLater(quint32 row, const RowKeys& keys, bool deleted) {
    if (waiting_.empty())
        for (const TagKey& key : tags_)
            waiting_.emplace_back(key.shape(), indexMemory().sorting / std::max<size_t>(1, tags_.size()));
    for (size_t i = 0; i < tags_.size(); ++i)
        if (keys[i])
            waiting_[i].add(*keys[i], row, deleted);
}

void IndexFile::takeInWaiting(int tag) {
    if (size_t(tag) >= waiting_.size() || waiting_[tag].empty())
        return;
    SortedEntries entries = std::move(waiting_[tag]);
    // The keys are moved out first, so that the tag counts as having none waiting while they go
    // in.
    waiting_[tag] = SortedEntries(tags_[tag].shape(), indexMemory().sorting / tags_.size());
    const quint32 root = pages_.root(headers_[tag]);
    if (const Node& top = pages_.node(root, tags_[tag].shape()); top.isLeaf() && top.size() == 0) {
        build(tag, entries);
        return;
    }
    // In their order the keys find their pages in the cache.
    const bool everyRow = !tags_[tag].keepsOneRowPerKey();
    entries.drain([&](const Entry& entry, bool) {
        if (everyRow || !firstRowWith(tag, std::string(entry.key)))
            storedTree(tag).insert(entry);
    });
}

void IndexFile::build(int tag, SortedEntries& entries) {
    const TagKey& key = tags_[tag];
    // TreeBuild works on the file itself, past the page cache, so the cache gives way before it
    // and again after it.
    pages_.handOver();
    TreeBuild tree(pages_.file(), pages_.root(headers_[tag]), key.shape(), writeBehind_);
    std::optional<std::string> last;
    int liveRows = 0;
    entries.drain([&](const Entry& entry, bool deleted) {
        // The entries come sorted, so equal keys are neighbours and comparing with the last one
        // finds every repeat.
        const bool repeated = last && entry.key == *last;
        if (!repeated) {
            last = entry.key;
            liveRows = 0;
        }
        // Deleted rows are indexed but do not count as repeats: under a candidate key a deleted
        // row 3 and a live row 7 may share a key, while a live row 9 with the same key throws.
        if (!deleted && ++liveRows > 1 && key.tag().candidate) {
            const QString& path = pages_.file().path();
            throw Error(kDuplicateKey,
                        QString("Index %1 souboru %2 nepřipouští dva platné záznamy se stejným klíčem.")
                            .arg(key.tag().name, path),
                        path);
        }
        if (!repeated || !key.keepsOneRowPerKey())
            tree.add(entry);
    });
    tree.finish();
    pages_.handOver();
}

quint32 IndexFile::changeCounter() const {
    char counter[4] = {};
    pages_.file().read(kCounterOffset, counter);
    // This counter is big-endian, unlike the numbers in the tag headers.
    return big<quint32>(counter);
}

void IndexFile::flush() {
    // The waiting keys go in first, since they change pages that the flush below has to write; the
    // counter moves only if that flush returns true.
    for (int i = 0; i < std::ssize(waiting_); ++i)
        takeInWaiting(i);
    if (pages_.flush())
        writeWord(pages_.file(), kCounterOffset, qToBigEndian<quint32>(changeCounter() + 1));
}

}  // namespace dms::tables
