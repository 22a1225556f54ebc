/*
 * Staged writes gather in a map of byte runs keyed by offset, which reads lay over the file's own
 * bytes. Applying writes the runs out and empties the map; resizing and syncing go through that
 * step first. Without staging the map stays empty and both reads and writes reach the file
 * directly.
 */
#include "platform/tables/commit/staged_file.h"

#include <cstring>

namespace dms::tables {
namespace {

qint64 endOf(const StagedFile::Extents::value_type& extent) {
    return extent.first + std::ssize(extent.second);
}

}  // namespace

qint64 StagedFile::stagedEnd() const {
    // Since runs never overlap, the last one also ends furthest.
    return extents_.empty() ? 0 : endOf(*extents_.rbegin());
}

qint64 StagedFile::read(qint64 offset, std::span<char> buffer) const {
    if (extents_.empty())
        return file_->read(offset, buffer);

    const qint64 end = offset + std::ssize(buffer);
    auto extent = extents_.upper_bound(offset);
    if (extent != extents_.begin())
        --extent;
    qint64 length = 0;
    // The disk is skipped only when one run covers the whole request. Otherwise bytes past the
    // file's end become zeros, so a gap before a later run reads as blank.
    if (extent->first > offset || endOf(*extent) < end) {
        length = file_->read(offset, buffer);
        std::fill(buffer.begin() + length, buffer.end(), '\0');
    }
    for (; extent != extents_.end() && extent->first < end; ++extent) {
        const qint64 from = std::max(offset, extent->first);
        const qint64 to = std::min(end, endOf(*extent));
        if (from < to)
            std::memcpy(&buffer[from - offset], &extent->second[from - extent->first], to - from);
    }
    return std::max(length, std::min(end, stagedEnd()) - offset);
}

void StagedFile::write(qint64 offset, QByteArrayView bytes) {
    if (!staging_)
        return file_->write(offset, bytes);

    auto next = extents_.upper_bound(offset);
    // A run that merely touches the offset is extended too: 10 bytes at 100 and 5 written at 110
    // become one run of 15.
    const bool continues = next != extents_.begin() && endOf(*std::prev(next)) >= offset;
    const auto extent = continues ? std::prev(next) : extents_.emplace_hint(next, offset, std::string());
    extent->second.replace(offset - extent->first, bytes.size(), bytes.data(), bytes.size());
    const qint64 end = offset + bytes.size();
    // Runs that begin inside the new bytes are swallowed, keeping only the tail beyond them.
    for (; next != extents_.end() && next->first < end; next = extents_.erase(next))
        if (endOf(*next) > end)
            extent->second.append(next->second, end - next->first);
    // Counts bytes written, so overwriting the same place counts again.
    stagedBytes_ += bytes.size();
}

void StagedFile::apply() {
    for (const auto& [offset, bytes] : extents_)
        file_->write(offset, QByteArrayView(bytes.data(), std::ssize(bytes)));
    // Reached only when every write succeeded; if one throws, all runs stay staged.
    discard();
}

void StagedFile::discard() {
    extents_.clear();
    stagedBytes_ = 0;
}

void StagedFile::resize(qint64 size) {
    // Otherwise runs beyond a smaller size would lengthen the file again when applied later.
    apply();
    file_->resize(size);
}

void StagedFile::sync() {
    apply();
    file_->sync();
}

}  // namespace dms::tables
