/*
 * Adapts a raw row image to the Row interface by passing requests on to the layout, which knows
 * where the fields lie.
 */
#pragma once

#include "platform/tables/format/row_layout.h"
#include "platform/values/row.h"

namespace dms::tables {

/// A row image, read as a Row. Fields are decoded when they are asked for.
struct StoredRow : Row {
    // Only the addresses of the layout and the memo file are kept, so both must outlive the row;
    // the image is owned.
    StoredRow(const RowLayout& layout, const MemoFile& memo, RecordNumber number, RowImage image)
        : layout(&layout), memo(&memo), number(number), image(std::move(image)) {}

    const Structure& structure() const final { return layout->structure(); }
    RecordNumber recordNumber() const final { return number; }
    bool isDeleted() const final { return image.isDeleted(); }
    Value valueAt(int position) const final { return layout->value(image, position, *memo); }
    QString textAt(int position) const final {
        const std::optional<QByteArrayView> bytes = layout->trimmedText(image, position);
        // Where the layout gives no trimmed bytes, the general way through Row::textAt serves.
        return bytes ? decode(*bytes, layout->codePage()) : Row::textAt(position);
    }

    const RowLayout* layout;
    const MemoFile* memo;
    RecordNumber number;
    RowImage image;
};

}  // namespace dms::tables
