/*
 * Translates between the header of a table file and a TableHeader or TableDefinition. A header is
 * 32 fixed bytes, a 32-byte entry per field, an end mark and, in current versions, the path of a
 * container. `read` takes the fixed part first, because it tells how long the whole is, then walks
 * the entries, adding up widths to place the columns, and checks the results against the stored
 * lengths. `newHeader` lays out the same parts for an empty table, so a change to one side needs
 * its counterpart in the other.
 */
#include "platform/tables/format/table_header.h"

#include "platform/tables/format/bytes.h"
#include "platform/values/text.h"

namespace dms::tables {
namespace {

constexpr int kEntrySize = 32;
constexpr int kNameLength = 10;
constexpr int kCounterInEntry = 19;
constexpr int kContainerPathSize = 263;
constexpr int kLargestLength = 0xFFFF;
constexpr char kEndOfFields = 0x0D;
constexpr char kNullFlagsType = '0';
constexpr quint8 kVersion = 0x30;
constexpr quint8 kVersionWithCounter = 0x31;
constexpr quint8 kKnownVersions[] = {0x03, kVersionWithOldMemo, 0xF5, kVersion, kVersionWithCounter};

// kAutoIncrement spans two bits, one of them kBinary, so it is tested by comparing the whole mask.
enum FieldFlag : quint8 { kHidden = 1, kNullable = 2, kBinary = 4, kAutoIncrement = 0x0C };

// Reading accepts every mark listed, but writing takes the first one for a code page, so the order
// matters: 852 is written as 0x64, not 0x1F.
constexpr std::pair<quint8, CodePage> kCodePageMarks[] = {
    {0xC8, CodePage::Windows1250}, {0x64, CodePage::Dos852}, {0x68, CodePage::Dos895},
    {0x03, CodePage::Windows1252}, {0x01, CodePage::Dos437}, {0x1F, CodePage::Dos852},
    {0x57, CodePage::Windows1252}};

bool isCurrent(quint8 version) {
    return version == kVersion || version == kVersionWithCounter;
}

bool holdsText(FieldType type) {
    return type == FieldType::Character || type == FieldType::Memo;
}

bool isPossibleWidth(FieldType type, int width) {
    switch (type) {
        case FieldType::Character:
        case FieldType::Numeric:
        case FieldType::Float:
            return width > 0;
        case FieldType::Integer:
            return width == 4;
        case FieldType::Currency:
        case FieldType::Double:
        case FieldType::Date:
        case FieldType::DateTime:
            return width == 8;
        case FieldType::Logical:
            return width == 1;
        case FieldType::Memo:
            return width == 4 || width == 10;
    }
    // A type byte that is no FieldType matches no case and is refused here.
    return false;
}

Field readField(const char* entry, quint8 flags, CodePage codePage) {
    const bool picture = entry[11] == 'G' || entry[11] == 'P';
    Field field;
    field.name = lower(trim(decode(untilZero({entry, kNameLength + 1}), codePage)));
    field.type = picture ? FieldType::Memo : FieldType(entry[11]);
    field.width = quint8(entry[16]);
    field.decimals = holdsText(field.type) ? 0 : quint8(entry[17]);
    field.nullable = flags & kNullable;
    field.binary = picture || (holdsText(field.type) && (flags & kBinary));
    field.autoIncrement = field.type == FieldType::Integer && (flags & kAutoIncrement) == kAutoIncrement;
    return field;
}

/// Reads the field entries into `header` and gives the offset of the mark that ends them.
int readFields(const QByteArray& bytes, const QString& path, TableHeader& header) {
    std::vector<Field> fields;
    Column nullFlags;
    int offset = 1;
    int at = kFixedHeaderSize;
    // Past the end of the bytes the body is entered without reading bytes[at], and its size check
    // throws.
    for (; at >= bytes.size() || bytes[at] != kEndOfFields; at += kEntrySize) {
        if (at + kEntrySize > bytes.size())
            throw damaged(kTableDamaged, path, "seznam polí nemá konec");
        const char* entry = bytes.constData() + at;
        const Column column{offset, quint8(entry[16]), -1, at + kCounterInEntry};
        offset += column.width;
        // The null flags take up room in the row but are no field; skipping them here keeps
        // `fields` and `header.columns` parallel.
        if (entry[11] == kNullFlagsType) {
            nullFlags = column;
            continue;
        }
        const quint8 flags = isCurrent(header.version) ? entry[18] : 0;
        fields.push_back(readField(entry, flags, header.codePage.value_or(CodePage::Windows1250)));
        if (!isPossibleWidth(fields.back().type, column.width))
            throw damaged(kTableDamaged, path, "pole " + fields.back().name + " má neznámý typ nebo šířku");
        header.columns.push_back(column);
    }
    // The widths plus the deletion mark, for which `offset` starts at 1, must fill the row
    // exactly.
    if (fields.empty() || offset != header.rowLength)
        throw damaged(kTableDamaged, path, "délka záznamu neodpovídá polím");

    int bit = 0;
    // Nullable fields take the null bits in field order. With the flags at offset 41 the first
    // gets bit 328, which is bit 0 of byte 41, and the next gets 329. Without a flags column its
    // width is 0, and no field stays nullable.
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i].nullable = fields[i].nullable && bit < nullFlags.width * 8;
        if (fields[i].nullable)
            header.columns[i].nullBit = nullFlags.offset * 8 + bit++;
    }
    try {
        header.structure = Structure(std::move(fields));
    } catch (const Error& error) {
        throw damaged(kTableDamaged, path, error.text());
    }
    return at;
}

/// The name cut to what a header holds, with a number at its end when that is taken.
QString shortName(const QString& name, const Structure& structure, const QStringList& taken) {
    QString candidate = name.left(kNameLength);
    // A cut name must also avoid the full names of other fields. "customer_name" becomes
    // "customer_n" and, if that is taken, "customer_2"; from 10 on the number takes two places.
    for (int n = 2; taken.contains(candidate) || (candidate != name && structure.has(candidate)); ++n)
        candidate = name.left(kNameLength - QString::number(n).size()) + QString::number(n);
    return candidate;
}

QByteArray newEntry(const QByteArray& name, char type, int offset, int width, quint8 flags) {
    QByteArray entry = name.leftJustified(kEntrySize, '\0');
    entry[11] = type;
    putLittle<quint32>(entry.data() + 12, offset);
    entry[16] = char(width);
    entry[18] = char(flags);
    return entry;
}

QByteArray newEntry(const QByteArray& name, const Field& field, int offset) {
    const bool binary = field.binary || QByteArrayView("IYBT").contains(char(field.type));
    const quint8 flags = (field.nullable ? kNullable : 0) | (binary ? kBinary : 0) |
                         (field.autoIncrement ? kAutoIncrement : 0);
    QByteArray entry = newEntry(name, char(field.type), offset, field.width, flags);
    entry[17] = char(field.decimals);
    if (field.autoIncrement) {
        putLittle<qint32>(entry.data() + kCounterInEntry, 1);
        entry[kCounterInEntry + 4] = 1;
    }
    return entry;
}

}  // namespace

TableHeader TableHeader::read(const File& file) {
    const QString& path = file.path();
    const QByteArray fixed = readBytes(file, 0, kFixedHeaderSize);
    // A file that is too short or of an unknown version is no table at all; faults found later
    // count as damage to one.
    if (fixed.size() < kFixedHeaderSize || std::ranges::count(kKnownVersions, quint8(fixed[0])) == 0)
        throw Error(kNotATable, QString("Soubor %1 není tabulka.").arg(path), path);

    TableHeader header;
    header.version = fixed[0];
    header.length = little<quint16>(fixed.constData() + 8);
    header.rowLength = little<quint16>(fixed.constData() + 10);
    header.flags = fixed[kFlagsOffset];
    for (const auto& [mark, codePage] : kCodePageMarks)
        if (mark == quint8(fixed[29]))
            header.codePage = codePage;

    // Read again from 0, so that positions in `bytes` are positions in the file, as counterOffset
    // needs.
    const QByteArray bytes = readBytes(file, 0, header.length);
    const int end = readFields(bytes, path, header);
    // endOfRows counts the end mark too; a file that lacks just that byte is accepted.
    if (file.size() < endOfRows(fixed.constData()) - 1)
        throw damaged(kTableDamaged, path, "je kratší, než uvádí jeho hlavička");
    if (isCurrent(header.version))
        header.container = decode(untilZero(QByteArrayView(bytes).sliced(end + 1)));
    return header;
}

bool TableHeader::hasMemo() const {
    return std::ranges::count(structure.fields(), FieldType::Memo, &Field::type) > 0;
}

QByteArray newHeader(const TableDefinition& definition, const QString& container, quint8 flags) {
    QByteArray header(kFixedHeaderSize, '\0');
    header[0] = char(kVersion);
    QStringList names;
    int offset = 1;
    int nullable = 0;
    for (const Field& field : definition.structure) {
        names << shortName(field.name, definition.structure, names);
        header += newEntry(encode(upper(names.last()), definition.codePage), field, offset);
        offset += field.width;
        nullable += field.nullable;
        if (field.type == FieldType::Memo)
            flags |= kHasMemo;
        if (field.autoIncrement)
            header[0] = char(kVersionWithCounter);
    }
    // One bit per nullable field, rounded up to bytes: 9 fields need 2 bytes, and with none there
    // is no such column. It comes last, so it shifts no field's offset.
    if (const int width = (nullable + 7) / 8) {
        header += newEntry("_NullFlags", kNullFlagsType, offset, width, kHidden | kBinary);
        offset += width;
    }
    header += kEndOfFields + encode(container).leftJustified(kContainerPathSize, '\0', true);
    if (names.isEmpty() || offset > kLargestLength || header.size() > kLargestLength)
        throw Error(kInvalidArgument, "Tabulka nemá žádné pole, nebo jich má příliš mnoho.");

    putLittle<quint16>(header.data() + 8, header.size());
    putLittle<quint16>(header.data() + 10, offset);
    header[kFlagsOffset] = char(flags);
    // The search result is used as it is, so a code page needs an entry in kCodePageMarks before a
    // definition may name it.
    header[29] = char(
        std::ranges::find(kCodePageMarks, definition.codePage, &std::pair<quint8, CodePage>::second)->first);
    return header;
}

qint64 endOfRows(const char* fixedHeader) {
    // A qint64 count makes the product 64 bits wide. A header of 296 bytes and 10 rows of 50 give
    // 296 + 500 + 1 = 797.
    const qint64 rows = little<quint32>(fixedHeader + kRowCountOffset);
    return little<quint16>(fixedHeader + 8) + rows * little<quint16>(fixedHeader + 10) + 1;
}

}  // namespace dms::tables
