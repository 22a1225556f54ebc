#include "platform/tables/format/row_layout.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/cells.h"

namespace dms::tables {
namespace {

constexpr int kBinaryMemoWidth = 4;

Structure describe(const Structure& stored, const std::vector<Field>& described) {
    if (std::ssize(described) != stored.size())
        return stored;
    std::vector<Field> fields = stored.fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i].name = described[i].name;
        fields[i].defaultExpression = described[i].defaultExpression;
        fields[i].caption = described[i].caption;
        fields[i].comment = described[i].comment;
    }
    return Structure(std::move(fields));
}

bool isBlankFilled(FieldType type, int width) {
    return type == FieldType::Memo ? width != kBinaryMemoWidth : QByteArrayView("CNFDL").contains(char(type));
}

}  // namespace

RowLayout::RowLayout(const TableHeader& header, const std::vector<Field>& described, CodePage codePage,
                     QString path)
    : structure_(describe(header.structure, described)),
      columns_(header.columns),
      codePage_(codePage),
      path_(std::move(path)),
      blank_{QByteArray(header.rowLength, '\0')} {
    blank_.setDeleted(false);
    for (int i = 0; i < structure_.size(); ++i)
        if (isBlankFilled(structure_[i].type, columns_[i].width))
            std::fill_n(blank_.bytes.data() + columns_[i].offset, columns_[i].width, ' ');
}

bool RowLayout::operator==(const RowLayout& other) const {
    return structure_.fields() == other.structure_.fields() && columns_ == other.columns_ &&
           codePage_ == other.codePage_;
}

QByteArrayView RowLayout::cell(const RowImage& row, int field) const {
    return {row.bytes.constData() + columns_[field].offset, columns_[field].width};
}

bool RowLayout::isNull(const RowImage& row, int field) const {
    const int bit = columns_[field].nullBit;
    return bit >= 0 && (row.bytes.constData()[bit / 8] >> (bit % 8) & 1);
}

void RowLayout::setNull(RowImage& row, int field, bool null) const {
    if (const int bit = columns_[field].nullBit; bit >= 0 && isNull(row, field) != null)
        row.bytes.data()[bit / 8] ^= char(1 << (bit % 8));
}

Value RowLayout::value(const RowImage& row, int field, const MemoFile& memo) const {
    if (size_t(field) >= columns_.size())
        throw Error(kNameNotFound, QString("Tabulka %1 nemá pole číslo %2.").arg(path_).arg(field), path_);
    if (isNull(row, field))
        return {};
    const Field& about = structure_.fields()[field];
    const QByteArrayView bytes = cell(row, field);
    if (about.type == FieldType::Character)
        return about.binary ? Value(bytes.toByteArray()) : Value(decode(bytes, codePage_));
    if (about.type == FieldType::Memo) {
        const QByteArray content = memoBytes(row, field, memo);
        return about.binary ? Value(content) : Value(decode(content, codePage_));
    }
    if (std::optional<Value> read = readCell(about.type, bytes))
        return std::move(*read);
    throw damaged(kTableDamaged, path_, "pole " + about.name + " neobsahuje číslo");
}

std::optional<QByteArrayView> RowLayout::trimmedText(const RowImage& row, int field) const {
    const Field* about = size_t(field) < columns_.size() ? &structure_.fields()[field] : nullptr;
    if (!about || about->type != FieldType::Character || about->binary || isNull(row, field))
        return std::nullopt;
    constexpr quint64 kEightBlanks = 0x2020202020202020;
    QByteArrayView bytes = cell(row, field);
    while (bytes.size() >= 8 && little<quint64>(bytes.end() - 8) == kEightBlanks)
        bytes.chop(8);
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

QByteArray RowLayout::memoBytes(const RowImage& row, int field, const MemoFile& memo) const {
    if (const auto held = row.memos.constFind(field); held != row.memos.constEnd())
        return *held;
    const QByteArrayView bytes = cell(row, field);
    return memo.read(bytes.size() == kBinaryMemoWidth ? little<quint32>(bytes.data())
                                                      : bytes.toByteArray().trimmed().toUInt());
}

void RowLayout::set(RowImage& row, int field, const Value& value) const {
    const Field& about = structure_.fields()[field];
    try {
        if (!value.isNull())
            encodeCell(row, field, value);
        else if (about.nullable)
            copyField(blank_, row, field);
        else
            throw Error(kNullNotAllowed, "Hodnota nesmí chybět.");
    } catch (const Error& error) {
        throw Error(error.number(), QString("Pole %1 tabulky %2: %3").arg(about.name, path_, error.text()),
                    path_);
    }
    setNull(row, field, value.isNull());
}

void RowLayout::encodeCell(RowImage& row, int field, const Value& value) const {
    const Field& about = structure_.fields()[field];
    const std::span<char> target(row.bytes.data() + columns_[field].offset, columns_[field].width);
    if (about.type != FieldType::Character && about.type != FieldType::Memo)
        return writeCell(about, value, target);

    const QByteArray bytes = value.is(Value::Type::Bytes) ? value.bytes() : encode(value.text(), codePage_);
    if (about.type == FieldType::Memo) {
        row.memos.insert(field, bytes);
        return;
    }
    const auto end =
        std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), target.size()), target.begin());
    std::fill(end, target.end(), ' ');
}

void RowLayout::copyField(const RowImage& from, RowImage& to, int field) const {
    std::ranges::copy(cell(from, field), to.bytes.data() + columns_[field].offset);
    setNull(to, field, isNull(from, field));
    if (from.memos.contains(field))
        to.memos.insert(field, from.memos.value(field));
    else
        to.memos.remove(field);
}

void RowLayout::loadMemos(RowImage& row, const MemoFile& memo) const {
    for (int i = 0; i < structure_.size(); ++i)
        if (structure_.fields()[i].type == FieldType::Memo)
            row.memos.insert(i, memoBytes(row, i, memo));
}

void RowLayout::storeMemos(RowImage& row, MemoFile& memo) const {
    for (auto held = row.memos.constBegin(); held != row.memos.constEnd(); ++held)
        setMemoBlock(row, held.key(), memo.append(held.value()));
    row.memos = {};
}

void RowLayout::setMemoBlock(RowImage& row, int field, quint32 block) const {
    const Column& column = columns_[field];
    char* target = row.bytes.data() + column.offset;
    if (column.width == kBinaryMemoWidth)
        putLittle<quint32>(target, block);
    else
        std::ranges::copy((block ? QByteArray::number(block) : "").rightJustified(column.width), target);
}

}  // namespace dms::tables
