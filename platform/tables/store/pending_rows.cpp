/*
 * Keeps changed rows by rank and, beside them, a sorted set of places for each tag. put() and
 * take() update both together, so a place stands for a key that its row has now. RowChange folds
 * later changes of a row into earlier ones.
 */
#include "platform/tables/store/pending_rows.h"

namespace dms::tables {
namespace {

// Null both for a tag beyond the end of the keys and for a row without a key in that tag.
const std::string* keyAt(const RowKeys& keys, size_t tag) {
    return tag < keys.size() && keys[tag] ? &*keys[tag] : nullptr;
}

}  // namespace

void RowChange::applyTo(RowImage& row, const RowLayout& layout) const {
    for (const int field : fields)
        layout.copyField(image, row, field);
    if (deletionChanged)
        row.setDeleted(image.isDeleted());
}

void RowChange::add(const RowChange& later, const RowLayout& layout) {
    later.applyTo(image, layout);
    fields.insert(later.fields.begin(), later.fields.end());
    // Compared with the original, so a row deleted and then recalled no longer counts as changed
    // in this respect.
    if (later.deletionChanged)
        deletionChanged = image.isDeleted() != original.isDeleted();
}

const PendingRows::Pending* PendingRows::find(RecordNumber number) const {
    const auto row = rows_.find(rankOf(number));
    return row == rows_.end() ? nullptr : &row->second;
}

const PendingRows::Places& PendingRows::placesIn(int tag) const {
    static const Places kNone;
    return tag < std::ssize(places_) ? places_[tag] : kNone;
}

std::optional<PendingRows::Pending> PendingRows::put(RecordNumber number, Pending row) {
    // One search of the rows, and of a tag's places only where the row's key changes: a row is often
    // changed field by field, and a long transaction holds hundreds of thousands of them.
    const Rank rank = rankOf(number);
    const auto at = rows_.lower_bound(rank);
    const bool known = at != rows_.end() && at->first == rank;
    const RowKeys none;
    const RowKeys& before = known ? at->second.keys : none;
    // The list of tags never shrinks, so the loop also reaches tags that the old keys had and the
    // new ones lack.
    places_.resize(std::max(places_.size(), row.keys.size()));
    for (size_t tag = 0; tag < places_.size(); ++tag) {
        const std::string* was = keyAt(before, tag);
        const std::string* is = keyAt(row.keys, tag);
        if (was && is && *was == *is)
            continue;
        if (was)
            places_[tag].erase({*was, rank});
        if (is)
            places_[tag].insert({*is, rank});
    }
    if (!known) {
        rows_.emplace_hint(at, rank, std::move(row));
        return std::nullopt;
    }
    // Moved out only after the loop, because `before` refers to the keys in it.
    std::optional<Pending> replaced = std::move(at->second);
    at->second = std::move(row);
    return replaced;
}

std::optional<PendingRows::Pending> PendingRows::take(RecordNumber number) {
    auto node = rows_.extract(rankOf(number));
    if (!node)
        return std::nullopt;
    // The extracted node still owns the row, so its keys can be read while their places are
    // erased.
    const RowKeys& keys = node.mapped().keys;
    for (size_t tag = 0; tag < keys.size(); ++tag)
        if (keys[tag])
            places_[tag].erase({*keys[tag], rankOf(number)});
    return std::move(node.mapped());
}

}  // namespace dms::tables
