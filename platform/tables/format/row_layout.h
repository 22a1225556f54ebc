#pragma once

#include <QMap>

#include "platform/tables/format/memo_file.h"
#include "platform/tables/format/table_header.h"

namespace dms::tables {

/// A row as it lies in the table file.
struct RowImage {
    QByteArray bytes;
    /// By field, the memo values that hold in place of the blocks that `bytes` names.
    QMap<int, QByteArray> memos;

    bool isDeleted() const { return *bytes.constData() == '*'; }
    void setDeleted(bool deleted) { bytes[0] = deleted ? '*' : ' '; }
};

/// Turns the fields of a row image into values and back.
class RowLayout {
public:
    /// `described` gives the fields their long names, captions, comments and defaults, if it has one entry
    /// for each.
    RowLayout(const TableHeader& header, const std::vector<Field>& described, CodePage codePage,
              QString path);

    const Structure& structure() const { return structure_; }
    CodePage codePage() const { return codePage_; }
    const RowImage& blank() const { return blank_; }
    const Column& column(int field) const { return columns_[field]; }
    bool operator==(const RowLayout& other) const;

    Value value(const RowImage& row, int field, const MemoFile& memo) const;
    /// The bytes of a character field without its trailing blanks; nothing for any other field.
    std::optional<QByteArrayView> trimmedText(const RowImage& row, int field) const;
    bool isNull(const RowImage& row, int field) const;
    /// Cuts a text and rounds a number. Throws kNumericOverflow, kTypeMismatch or kNullNotAllowed.
    void set(RowImage& row, int field, const Value& value) const;
    void copyField(const RowImage& from, RowImage& to, int field) const;

    /// Makes the image independent of the memo file.
    void loadMemos(RowImage& row, const MemoFile& memo) const;
    /// Moves the image's memo values into the memo file.
    void storeMemos(RowImage& row, MemoFile& memo) const;

private:
    QByteArrayView cell(const RowImage& row, int field) const;
    QByteArray memoBytes(const RowImage& row, int field, const MemoFile& memo) const;
    void setMemoBlock(RowImage& row, int field, quint32 block) const;
    void setNull(RowImage& row, int field, bool null) const;
    void encodeCell(RowImage& row, int field, const Value& value) const;

    Structure structure_;
    std::vector<Column> columns_;
    CodePage codePage_;
    QString path_;
    RowImage blank_;
};

}  // namespace dms::tables
