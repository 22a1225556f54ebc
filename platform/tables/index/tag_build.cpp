/*
 * Builds a tag's whole tree from keys that come in any order. SortedEntries gathers them as
 * fixed-size records, spills sorted runs to a temporary file when its memory is full, and drain()
 * hands everything out in rising order. TreeBuild takes entries in that order and fills nodes from
 * the leaves up, so it writes each page once and never splits one. Its add() calls must be
 * followed by finish(), which closes the open nodes and writes the root.
 */
#include "platform/tables/index/tag_build.h"

#include <QDir>
#include <QTemporaryFile>
#include <cstring>
#include <queue>

#include "platform/tables/format/bytes.h"

namespace dms::tables {
namespace {

constexpr qint64 kLargestFile = 0x7FFF0000;
constexpr size_t kWriteBatch = 256;  // pages
constexpr qint64 kRunChunk = 1 << 20;

Error temporaryFault(int number, const QFileDevice& file) {
    return Error(number,
                 QString("Dočasný soubor %1 pro řazení klíčů: %2").arg(file.fileName(), file.errorString()),
                 file.fileName());
}

}  // namespace

// SortedEntries

SortedEntries::SortedEntries(KeyShape shape, size_t memory) : shape_(shape), memory_(memory) {}
// Defined here, where QTemporaryFile is a complete type, as a std::unique_ptr needs to destroy it.
SortedEntries::~SortedEntries() = default;
SortedEntries::SortedEntries(SortedEntries&&) noexcept = default;
SortedEntries& SortedEntries::operator=(SortedEntries&&) noexcept = default;

// A record is the key, the row in four bytes and a mark for deleted rows. The row is big-endian so
// that plain byte comparison orders it: 1 is 00 00 00 01 and comes before 256, 00 00 01 00, which
// little-endian bytes would reverse.
void SortedEntries::add(std::string_view key, quint32 row, bool deleted) {
    const size_t size = recordSize();
    // The index that sortMemory() will need counts against the memory too. An empty buffer takes a
    // record whatever its size, so a tiny limit cannot cause empty runs.
    if (!records_.empty() && records_.size() + size + (records_.size() / size + 1) * sizeof(Sorted) > memory_)
        spill();
    records_.append(key.data(), shape_.length);
    char number[4];
    putBig<quint32>(number, row);
    records_.append(number, 4);
    records_.push_back(deleted ? '*' : ' ');
    ++count_;
}

// Sorts small index items and leaves the records in place. The last byte, the deleted mark, takes
// no part in the order.
void SortedEntries::sortMemory() {
    const size_t size = recordSize();
    const size_t compared = size - 1;
    const size_t inPrefix = std::min<size_t>(compared, 8);
    const char* records = records_.data();
    order_.resize(records_.size() / size);
    for (quint32 i = 0; i < order_.size(); ++i) {
        // The zeros matter only for records with fewer than eight compared bytes; they pad all of
        // these alike.
        char prefix[8] = {};
        std::memcpy(prefix, records + size_t(i) * size, inPrefix);
        order_[i] = {big<quint64>(prefix), i};
    }
    // Most records differ in their first eight bytes, which compare as one number without a look at the
    // record itself.
    std::ranges::sort(order_, [&](const Sorted& a, const Sorted& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // Equal prefixes are settled by the remaining bytes. If there are none, the records are
        // equal, and answering false keeps the order strict as the sort requires.
        return compared > inPrefix &&
               std::memcmp(records + size_t(a.index) * size + inPrefix,
                           records + size_t(b.index) * size + inPrefix, compared - inPrefix) < 0;
    });
}

void SortedEntries::spill() {
    sortMemory();
    if (!runsFile_) {
        runsFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/dms_keys_XXXXXX");
        if (!runsFile_->open())
            throw temporaryFault(kWriteFailed, *runsFile_);
    }
    // All runs share one file, each starting where the last one ended.
    const qint64 offset = runsFile_->size();
    if (!runsFile_->seek(offset))
        throw temporaryFault(kWriteFailed, *runsFile_);
    const size_t size = recordSize();
    std::string chunk;
    chunk.reserve(kRunChunk + size);
    const auto write = [&] {
        if (runsFile_->write(chunk.data(), qint64(chunk.size())) != qint64(chunk.size()))
            throw temporaryFault(kWriteFailed, *runsFile_);
        chunk.clear();
    };
    for (const Sorted& sorted : order_) {
        chunk.append(records_, size_t(sorted.index) * size, size);
        // Copying in pieces of about 1 MiB avoids holding a second full copy of the records while
        // they are written.
        if (qint64(chunk.size()) >= kRunChunk)
            write();
    }
    write();
    // The file buffers its writes, so a full disk may show only now; the run is not noted until
    // its bytes are out.
    if (!runsFile_->flush())
        throw temporaryFault(kWriteFailed, *runsFile_);
    runs_.push_back({offset, qint64(order_.size())});
    records_.clear();
    records_.shrink_to_fit();
    order_.clear();
    order_.shrink_to_fit();
}

// The key passed to `visit` points into a buffer and is good only during that call. At the end the
// object is replaced by an empty one, which frees the memory and removes the temporary file, so it
// can gather again.
void SortedEntries::drain(const Visit& visit) {
    const size_t size = recordSize();
    const auto hand = [&](const char* record) {
        visit({{record, size_t(shape_.length)}, big<quint32>(record + shape_.length)},
              record[shape_.length + 4] == '*');
    };
    if (runs_.empty()) {
        sortMemory();
        for (const Sorted& sorted : order_)
            hand(records_.data() + size_t(sorted.index) * size);
    } else {
        // Records still in memory become one more run, so that merge() has a single kind of
        // source.
        if (!records_.empty())
            spill();
        merge(visit);
    }
    *this = SortedEntries(shape_, memory_);
}

void SortedEntries::merge(const Visit& visit) {
    const qint64 size = recordSize();
    // The runs share the memory evenly. With 8 MiB, 4 runs and 20-byte records, each buffer holds
    // 104857 records; the lower bound of 1 keeps the merge moving when there are very many runs.
    const qint64 perRun = std::max<qint64>(1, qint64(memory_) / qint64(runs_.size()) / size);
    struct Reader {
        qint64 next;  ///< in the file
        qint64 left;  ///< records not yet read
        std::string buffer;
        qint64 at = 0;
    };
    std::vector<Reader> readers;
    readers.reserve(runs_.size());
    const auto refill = [&](Reader& reader) {
        const qint64 records = std::min(perRun, reader.left);
        reader.buffer.resize(records * size);
        // The readers take turns on one file, so each refill has to seek to its own place first.
        if (!runsFile_->seek(reader.next) ||
            runsFile_->read(reader.buffer.data(), records * size) != records * size)
            throw temporaryFault(kReadFailed, *runsFile_);
        reader.next += records * size;
        reader.left -= records;
        reader.at = 0;
    };
    for (const Run& run : runs_) {
        refill(readers.emplace_back(Reader{run.offset, run.records}));
    }
    // std::priority_queue puts the greatest on top, so the reversed comparison brings up the
    // smallest record.
    const auto later = [&](size_t a, size_t b) {
        return std::memcmp(readers[a].buffer.data() + readers[a].at, readers[b].buffer.data() + readers[b].at,
                           size - 1) > 0;
    };
    std::priority_queue<size_t, std::vector<size_t>, decltype(later)> heads(later);
    for (size_t i = 0; i < readers.size(); ++i)
        if (!readers[i].buffer.empty())
            heads.push(i);
    while (!heads.empty()) {
        const size_t i = heads.top();
        // The heap compares readers by their current record, so a reader must be off it while its
        // position or buffer changes. It goes back on only if a record is left.
        heads.pop();
        Reader& reader = readers[i];
        visit({{reader.buffer.data() + reader.at, size_t(shape_.length)},
               big<quint32>(reader.buffer.data() + reader.at + shape_.length)},
              reader.buffer[reader.at + shape_.length + 4] == '*');
        reader.at += size;
        if (reader.at == qint64(reader.buffer.size())) {
            if (reader.left == 0)
                continue;
            refill(reader);
        }
        heads.push(i);
    }
}

// TreeBuild

TreeBuild::TreeBuild(File& file, quint32 root, KeyShape shape, std::function<void()> writtenBehind)
    : file_(file),
      root_(root),
      shape_(shape),
      writtenBehind_(std::move(writtenBehind)),
      end_((file.size() + kPageSize - 1) / kPageSize * kPageSize) {
    levels_.push_back({Node(shape, true)});
}

// Entries must come in rising order, since each one goes to the end of the open leaf.
void TreeBuild::add(const Entry& entry) {
    addTo(0, entry, 0);
}

void TreeBuild::addTo(size_t level, const Entry& entry, quint32 child) {
    Node& node = levels_[level].node;
    // Whether an entry fits depends on how it packs after the one before, so it is put in first
    // and taken out again if the node overflows. Even 240-byte keys leave room for two children in
    // a branch, 12 + 2 * 248 = 508 bytes, so each level is shorter than the one below.
    node.insert(node.size(), entry, child);
    if (node.fits())
        return;
    node.erase(node.size() - 1);
    close(level);
    // The level is looked up again, because close() has put a fresh node there and may have added
    // a level.
    levels_[level].node.insert(0, entry, child);
}

// Gives the full node its page and holds it back as `waiting`, because its right neighbour has no
// offset yet. The node that waited before it now learns its own and can be written.
void TreeBuild::close(size_t level) {
    if (end_ >= kLargestFile)
        throw Error(kWriteFailed, QString("Soubor %1 je příliš velký.").arg(file_.path()), file_.path());
    const auto offset = quint32(std::exchange(end_, end_ + kPageSize));
    Level& current = levels_[level];
    Node full = std::exchange(current.node, Node(shape_, level == 0));
    full.left = current.lastOffset;
    current.lastOffset = offset;
    if (current.waiting) {
        current.waiting->second.right = offset;
        put(current.waiting->first, current.waiting->second);
    }
    // Copied before the node is moved away, since the view that last() returns would not outlive
    // the move.
    const std::string lastKey(full.last().key);
    const quint32 lastRow = full.last().row;
    current.waiting.emplace(offset, std::move(full));

    if (level + 1 == levels_.size())
        levels_.push_back({Node(shape_, false)});
    // The level above records the child by its last entry. This may fill that node too and climb
    // further.
    addTo(level + 1, {lastKey, lastRow}, offset);
}

void TreeBuild::finish() {
    // Closing a level may add one above it, so the size is read anew on each pass. With one closed
    // leaf and one half full, pass 0 closes the second leaf and writes it, and pass 1 writes the
    // branch over both as the root.
    for (size_t level = 0; level < levels_.size(); ++level) {
        // The top is the level where no node was ever closed. It goes to the given root page,
        // which is not touched before this point; without any entries it is an empty leaf.
        if (level + 1 == levels_.size() && !levels_[level].waiting) {
            Node& top = levels_[level].node;
            top.root = true;
            top.left = top.right = kNoPage;
            put(root_, top);
            break;
        }
        if (levels_[level].node.size() > 0)
            close(level);
        auto& [offset, last] = *levels_[level].waiting;
        last.right = kNoPage;
        put(offset, last);
    }
    writeOut();
}

// The node is encoded at once, so the caller may change or drop it afterwards.
void TreeBuild::put(quint32 offset, const Node& node) {
    unwritten_[offset] = node.encode();
    if (unwritten_.size() >= kWriteBatch)
        writeOut();
}

void TreeBuild::writeOut() {
    QByteArray run;
    quint32 runStart = 0;
    const auto write = [&] {
        if (!run.isEmpty())
            file_.write(runStart, run);
        run.clear();
    };
    for (const auto& [offset, page] : unwritten_) {
        // Pages that adjoin go out in one write: offsets 1024, 1536 and 2560 make one write of
        // 1024 bytes and one of 512. Gaps come from nodes that still wait for a neighbour.
        if (run.isEmpty() || runStart + run.size() != offset) {
            write();
            runStart = offset;
        }
        run.append(page.data(), kPageSize);
    }
    write();
    unwritten_.clear();
    if (writtenBehind_)
        writtenBehind_();
}

}  // namespace dms::tables
