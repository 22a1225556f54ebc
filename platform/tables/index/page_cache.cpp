#include "platform/tables/index/page_cache.h"

#include "platform/tables/format/bytes.h"

namespace dms::tables {
namespace {

constexpr size_t kReadingLimit = 16 << 20;
constexpr size_t kWritingLimit = 96 << 20;
constexpr qint64 kLargestFile = 0x7FFF0000;

size_t weightOf(const Node& node) {
    constexpr size_t kOverhead = 256;
    return kOverhead + size_t(node.size()) * (node.shape().length + 8);
}

}  // namespace

Error PageCache::damage(const QString& fault, std::source_location where) const {
    return damaged(kIndexDamaged, file_.path(), fault, where);
}

Node& PageCache::node(quint32 offset, KeyShape shape) {
    auto cached = nodes_.find(offset);
    if (cached == nodes_.end()) {
        Page page;
        if (offset == 0 || offset % kPageSize != 0 || file_.read(offset, page) != kPageSize)
            throw damage("odkaz vede mimo soubor");
        std::optional<Node> read = Node::decode(page, shape);
        if (!read)
            throw damage("stránka má neplatný obsah");
        weight_ += weightOf(*read);
        cached = nodes_.emplace(offset, Cached{std::move(*read)}).first;
    }
    if (cached->second.node.shape() != shape)
        throw damage("stránka patří dvěma indexům");
    return cached->second.node;
}

void PageCache::markChanged(quint32 offset) {
    if (!std::exchange(nodes_.at(offset).changed, true))
        changed_.push_back(offset);
}

quint32 PageCache::add(Node node) {
    if (end_ == 0)
        end_ = (file_.size() + kPageSize - 1) / kPageSize * kPageSize;
    if (end_ >= kLargestFile)
        throw Error(kWriteFailed, QString("Soubor %1 je příliš velký.").arg(file_.path()), file_.path());
    const quint32 offset = std::exchange(end_, end_ + kPageSize);
    weight_ += 2 * weightOf(node);  // it starts half full
    nodes_.emplace(offset, Cached{std::move(node)});
    markChanged(offset);
    return offset;
}

void PageCache::link(quint32 offset, KeyShape shape, quint32 Node::*side, quint32 neighbour) {
    if (offset == kNoPage)
        return;
    Node& linked = node(offset, shape);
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

void PageCache::setRoot(quint32 header, quint32 root) {
    writeWord(file_, header, qToLittleEndian(root));
    roots_[header] = root;
}

void PageCache::writeChanged() {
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
    return std::exchange(fileChanged_, false);
}

void PageCache::trim() {
    const size_t limit = changed_.empty() ? kReadingLimit : kWritingLimit;
    if (weight_ < limit)
        return;
    writeChanged();
    // Branches serve every search, so they stay while there is room.
    weight_ = 0;
    std::erase_if(nodes_, [&](const auto& item) {
        const Node& node = item.second.node;
        if (node.isLeaf() || weight_ > kReadingLimit / 2)
            return true;
        weight_ += weightOf(node);
        return false;
    });
}

void PageCache::handOver() {
    writeChanged();
    nodes_.clear();
    weight_ = 0;
    end_ = 0;
    fileChanged_ = true;
}

void PageCache::forget() {
    nodes_.clear();
    roots_.clear();
    changed_.clear();
    fileChanged_ = false;
    weight_ = 0;
    end_ = 0;
}

}  // namespace dms::tables
