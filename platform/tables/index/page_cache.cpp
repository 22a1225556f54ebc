/*
 * Keeps the nodes of one index file in memory between the file and the code that walks the tree.
 * node() tries hotBranches_, then nodes_, and only then lets readPage() fetch the bytes, from
 * readAhead_ or the file, for Node::decode(). Whoever alters a node through its reference must
 * call markChanged(), and flush(), trim() or handOver() later writes it. Nodes are weighed by
 * estimate when they enter, and trim() holds these sums against the limits. Since hotBranches_
 * points into nodes_, it has to be emptied whenever branches are erased.
 */
#include "platform/tables/index/page_cache.h"

#include <bit>

#include "platform/tables/format/bytes.h"

namespace dms::tables {
namespace {

constexpr size_t kSmallestLeafLimit = 4 << 20;
constexpr size_t kWritingLimit = 96 << 20;
constexpr qint64 kLargestFile = 0x7FFF0000;
constexpr int kReadAheadPages = 16;
/// What the leaves that a walk has read may take: a walk over a whole tag (a list that gathers its record
/// numbers, a scan in order) passes each leaf once, and keeping them would only push out those that searches
/// use.
constexpr size_t kWalkedLeaves = 4 << 20;
constexpr size_t kMostHotBranches = 1 << 14;
/// Unpacked, a leaf takes about this many times the bytes of its page.
constexpr qint64 kUnpackedGrowth = 3;

size_t weightOf(const Node& node) {
    constexpr size_t kOverhead = 256;
    return kOverhead + size_t(node.size()) * (node.shape().length + 8);
}

/// About one place for each branch: a branch has a dozen children or more.
size_t hotBranchesOf(const File& file) {
    // Both bounds are powers of two like bit_ceil's result, so node() can mask instead of
    // dividing. A file of 10 MiB has 20480 pages, an eighth is 2560, which gives 4096 places.
    return std::clamp<size_t>(std::bit_ceil(size_t(file.size() / kPageSize / 8)), 64, kMostHotBranches);
}

size_t leafLimitOf(const File& file) {
    // With the default setting, a 1 MiB file gets the smallest limit of 4 MiB, one of 10 MiB gets
    // 30 MiB, and from 32 MiB on it is 96 MiB.
    return std::min(indexMemory().leafCache,
                    std::max<size_t>(kSmallestLeafLimit, file.size() * kUnpackedGrowth));
}

}  // namespace

// Callers get the one shared object and may change it. A cache reads leafCache when it is made,
// handed over or forgotten, so a change reaches an open index only then.
IndexMemory& indexMemory() {
    static IndexMemory memory;
    return memory;
}

PageCache::PageCache(File& file)
    : file_(file), leafLimit_(leafLimitOf(file)), hotBranches_(hotBranchesOf(file)) {}

void PageCache::forgetBranches() {
    hotBranches_.assign(hotBranchesOf(file_), Hot());
}

Error PageCache::damage(const QString& fault, std::source_location where) const {
    return damaged(kIndexDamaged, file_.path(), fault, where);
}

Node& PageCache::node(quint32 offset, KeyShape shape, ReadAhead ahead) {
    // Branches whose page numbers agree in the low bits share a place, and the last one asked for
    // holds it. Leaves are not served from here, because their used and scanned marks must be kept
    // up below.
    Hot& hot = hotBranches_[offset / kPageSize & (hotBranches_.size() - 1)];
    if (hot.offset == offset && hot.node && !hot.node->isLeaf() && hot.node->shape() == shape)
        return *hot.node;
    auto cached = nodes_.find(offset);
    if (cached == nodes_.end()) {
        Page page;
        readPage(offset, page, ahead);
        std::optional<Node> read = Node::decode(page, shape);
        if (!read)
            throw damage("stránka má neplatný obsah");
        const size_t weight = weightOf(*read);
        weight_ += weight;
        // Only a leaf that a walk itself had to read counts as walked. It enters without the used
        // mark, as does a leaf read by a search, which earns that mark when it is asked for again.
        const bool walked = read->isLeaf() && ahead != ReadAhead::None;
        if (read->isLeaf()) {
            leafWeight_ += weight;
            scanWeight_ += walked ? weight : 0;
            leafRound_.push_back(offset);
        }
        cached = nodes_.emplace(offset, Cached{.node = std::move(*read), .scanned = walked}).first;
    } else if (ahead == ReadAhead::None && std::exchange(cached->second.scanned, false)) {
        // The node may have grown since it was weighed, so the subtraction is capped to keep the
        // unsigned sum from wrapping.
        scanWeight_ -= std::min(weightOf(cached->second.node), scanWeight_);  // a search wants it after all
        cached->second.used = true;
    } else if (!cached->second.scanned) {
        cached->second.used = true;
    }
    // A cached page was unpacked with the shape of the tag that first asked for it, so another
    // shape would misread its keys.
    if (cached->second.node.shape() != shape)
        throw damage("stránka patří dvěma indexům");
    // The pointer stays good while nodes_ grows, as std::unordered_map does not move its elements
    // on a rehash.
    if (!cached->second.node.isLeaf())
        hot = {offset, &cached->second.node};
    return cached->second.node;
}

void PageCache::readPage(quint32 offset, Page& page, ReadAhead ahead) {
    // Offset 0 is the start of the file's header, not a tree page, and pages lie on multiples of
    // 512.
    if (offset == 0 || offset % kPageSize != 0)
        throw damage("odkaz vede mimo soubor");
    if (const auto read = readAhead_.find(offset); read != readAhead_.end()) {
        page = read->second;
        // A page is handed out once; from then on its node in nodes_ is the one that counts.
        readAhead_.erase(read);
        return;
    }
    if (ahead == ReadAhead::None) {
        if (file_.read(offset, page) != kPageSize)
            throw damage("odkaz vede mimo soubor");
        return;
    }
    // Neighbours that were written one after another lie side by side: one read serves a scan for a while.
    const qint64 first = ahead == ReadAhead::Right
                             ? offset
                             : std::max<qint64>(kPageSize, offset - (kReadAheadPages - 1) * kPageSize);
    std::vector<char> bytes(size_t(kReadAheadPages) * kPageSize);
    const qint64 read = file_.read(first, bytes);
    if (offset + kPageSize > first + read)
        throw damage("odkaz vede mimo soubor");
    // Pages that no walk came back for are dropped here, which keeps fewer than 80 of them.
    if (readAhead_.size() > 4 * kReadAheadPages)
        readAhead_.clear();
    // A neighbour that is already unpacked is passed over, since its node may hold changes the
    // file lacks. An incomplete page at the end of the file is left out too.
    for (qint64 at = first; at + kPageSize <= first + read; at += kPageSize) {
        const char* bytesAt = bytes.data() + (at - first);
        if (at == offset)
            std::copy_n(bytesAt, kPageSize, page.data());
        else if (!nodes_.contains(quint32(at)))
            std::copy_n(bytesAt, kPageSize, readAhead_[quint32(at)].data());
    }
}

// The node must be in the cache, or at() throws. The flag keeps an offset from entering changed_
// twice.
void PageCache::markChanged(quint32 offset) {
    if (!std::exchange(nodes_.at(offset).changed, true))
        changed_.push_back(offset);
}

quint32 PageCache::add(Node node) {
    // New pages reach the file only when changes are written, so the end is counted in memory
    // after the first look. A size of 1000 rounds up to 1024.
    if (end_ == 0)
        end_ = (file_.size() + kPageSize - 1) / kPageSize * kPageSize;
    if (end_ >= kLargestFile)
        throw Error(kWriteFailed, QString("Soubor %1 je příliš velký.").arg(file_.path()), file_.path());
    const quint32 offset = std::exchange(end_, end_ + kPageSize);
    const size_t weight = 2 * weightOf(node);  // it starts half full
    weight_ += weight;
    if (node.isLeaf()) {
        leafWeight_ += weight;
        leafRound_.push_back(offset);
    }
    nodes_.emplace(offset, Cached{std::move(node)});
    markChanged(offset);
    return offset;
}

void PageCache::link(quint32 offset, KeyShape shape, quint32 Node::*side, quint32 neighbour) {
    if (offset == kNoPage)
        return;
    Node& linked = node(offset, shape);
    // decode() accepts tighter packing than encode() makes, such as 2-byte slots where slotSize()
    // gives at least 3. Such a page might not fit when written back, even though only a neighbour
    // changes.
    if (!linked.fits())
        throw damage("stránka je přeplněná");
    linked.*side = neighbour;
    markChanged(offset);
}

quint32 PageCache::root(quint32 header) {
    if (const auto known = roots_.find(header); known != roots_.end())
        return known->second;
    const QByteArray bytes = readBytes(file_, header, 4);
    if (bytes.size() < 4)
        throw damage("odkaz vede mimo soubor");
    return roots_[header] = little<quint32>(bytes.constData());
}

// Goes to the file at once, unlike nodes, which wait for flush().
void PageCache::setRoot(quint32 header, quint32 root) {
    writeWord(file_, header, qToLittleEndian(root));
    roots_[header] = root;
}

void PageCache::writeChanged() {
    if (!changed_.empty())
        readAhead_.clear();
    // Rising offsets make the writes run forward through the file.
    std::ranges::sort(changed_);
    for (const quint32 offset : changed_) {
        Cached& cached = nodes_.at(offset);
        const Page page = cached.node.encode();
        file_.write(offset, QByteArrayView(page.data(), kPageSize));
        cached.changed = false;
        fileChanged_ = true;
    }
    changed_.clear();
}

bool PageCache::flush() {
    writeChanged();
    // Pages that trim() wrote earlier count as well, because fileChanged_ outlives writeChanged().
    return std::exchange(fileChanged_, false);
}

// While changes wait, only the total weight matters, so they can gather up to 96 MiB before they
// are written. Otherwise either the leaves' limit or the walked leaves' share starts a round.
void PageCache::trim() {
    const bool writing = !changed_.empty();
    if (writing ? weight_ < kWritingLimit : leafWeight_ < leafLimit_ && scanWeight_ < kWalkedLeaves)
        return;
    // Writing comes before any erasing, so a node that is let go takes no change with it.
    writeChanged();
    if (writing) {
        // Pages grow as they take keys: weigh them anew.
        weight_ = leafWeight_ = scanWeight_ = 0;
        for (const auto& [offset, cached] : nodes_) {
            const size_t weight = weightOf(cached.node);
            weight_ += weight;
            leafWeight_ += cached.node.isLeaf() ? weight : 0;
            scanWeight_ += cached.node.isLeaf() && cached.scanned ? weight : 0;
        }
        if (weight_ - leafWeight_ > kWritingLimit) {
            // Long keys make many branches; they go rather than fill the memory.
            std::erase_if(nodes_, [](const auto& item) { return !item.second.node.isLeaf(); });
            forgetBranches();
            weight_ = leafWeight_;
        }
    }
    // Each round lets an eighth of the leaves go, so that it comes seldom and costs little; past the walked
    // leaves' share, at least half of those. Walked leaves are never marked used, so they go first.
    size_t target = std::min(leafLimit_, leafWeight_) / 8 * 7;
    // With 5 MiB of leaves, all of them walked, an eighth less would leave about 4.4 MiB; this
    // lowers the target to 5 - (5 - 2) = 2 MiB.
    if (scanWeight_ >= kWalkedLeaves)
        target = std::min(target, leafWeight_ - std::min(leafWeight_, scanWeight_ - kWalkedLeaves / 2));
    while (leafWeight_ > target && !leafRound_.empty()) {
        const quint32 offset = leafRound_.front();
        leafRound_.pop_front();
        const auto cached = nodes_.find(offset);
        // Offsets of pages that are gone or no longer leaves drop out of the round here.
        if (cached == nodes_.end() || !cached->second.node.isLeaf())
            continue;
        // The mark is cleared as the leaf goes to the back, so a second pass lets it go and the
        // loop ends.
        if (std::exchange(cached->second.used, false)) {
            leafRound_.push_back(offset);
            continue;
        }
        const size_t weight = std::min(weightOf(cached->second.node), leafWeight_);
        if (cached->second.scanned)
            scanWeight_ -= std::min(weight, scanWeight_);
        leafWeight_ -= weight;
        weight_ -= std::min(weight, weight_);
        nodes_.erase(cached);
    }
}

// roots_ is kept, so the writer must leave each root page in its place, as TreeBuild does. end_ is
// reset because that writer may lengthen the file.
void PageCache::handOver() {
    writeChanged();
    nodes_.clear();
    forgetBranches();
    leafRound_.clear();
    readAhead_.clear();
    weight_ = leafWeight_ = scanWeight_ = 0;
    end_ = 0;
    fileChanged_ = true;
    leafLimit_ = leafLimitOf(file_);
}

void PageCache::forget() {
    nodes_.clear();
    forgetBranches();
    leafRound_.clear();
    readAhead_.clear();
    leafWeight_ = scanWeight_ = 0;
    leafLimit_ = leafLimitOf(file_);
    roots_.clear();
    // Offsets left here would make the next writeChanged() look for nodes that are gone, and at()
    // would throw.
    changed_.clear();
    fileChanged_ = false;
    weight_ = 0;
    end_ = 0;
}

}  // namespace dms::tables
