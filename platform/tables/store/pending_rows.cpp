#include "platform/tables/store/pending_rows.h"

namespace dms::tables {

void RowChange::applyTo(RowImage& row, const RowLayout& layout) const {
    for (const int field : fields)
        layout.copyField(image, row, field);
    if (deletionChanged)
        row.setDeleted(image.isDeleted());
}

void RowChange::add(const RowChange& later, const RowLayout& layout) {
    later.applyTo(image, layout);
    fields.insert(later.fields.begin(), later.fields.end());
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
    std::optional<Pending> before = take(number);
    places_.resize(std::max(places_.size(), row.keys.size()));
    for (size_t tag = 0; tag < row.keys.size(); ++tag)
        if (row.keys[tag])
            places_[tag].insert({*row.keys[tag], rankOf(number)});
    rows_.emplace(rankOf(number), std::move(row));
    return before;
}

std::optional<PendingRows::Pending> PendingRows::take(RecordNumber number) {
    auto node = rows_.extract(rankOf(number));
    if (!node)
        return std::nullopt;
    const RowKeys& keys = node.mapped().keys;
    for (size_t tag = 0; tag < keys.size(); ++tag)
        if (keys[tag])
            places_[tag].erase({*keys[tag], rankOf(number)});
    return std::move(node.mapped());
}

}  // namespace dms::tables
