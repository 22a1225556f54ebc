/*
 * Turns field definitions into checked fields and finds them by name through an open hash table.
 * parse() only splits and reads the text; the constructor, which operator+ uses as well,
 * normalises each field, refuses repeated names and enters the position in the table. Lookups need
 * hashOf() to give the same hash for any two names that FieldRef::names() takes as equal, so the
 * two have to change together.
 */
#include "platform/values/structure.h"

#include <QRegularExpression>
#include <algorithm>
#include <bit>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kMaxTextWidth = 255;
constexpr int kMaxNumberWidth = 38;
constexpr int kMaxDecimals = 18;
constexpr int kCurrencyDecimals = 4;
constexpr int kFreeBucket = -1;

// Through uchar, byte 0xC5 stays 0xC5; widened from a signed char it would become 0xFFC5.
constexpr char16_t unitOf(char c) {
    return static_cast<uchar>(c);
}

constexpr char16_t unitOf(QChar c) {
    return c.unicode();
}

constexpr char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

/// Counts only visible ASCII characters, which are the same in every encoding that a name may come in.
size_t hashOf(QAnyStringView name) {
    // Letters outside ASCII are skipped, not refused, so a name hashes alike as UTF-8 bytes and as
    // UTF-16. Names that differ only in such letters collide, and names() tells them apart.
    // Skipped blanks let a padded name find its field.
    return name.visit([](auto view) {
        size_t hash = 0;
        for (const auto character : view) {
            if (const char16_t c = unitOf(character); c > u' ' && c < 0x80)
                hash = hash * 31 + asciiLower(c);
        }
        return hash;
    });
}

/// 0 for the types whose width is chosen.
int fixedWidth(FieldType type) {
    switch (type) {
        case FieldType::Logical:
            return 1;
        case FieldType::Integer:
        case FieldType::Memo:
            return 4;
        case FieldType::Currency:
        case FieldType::Double:
        case FieldType::Date:
        case FieldType::DateTime:
            return 8;
        default:
            return 0;
    }
}

bool hasPossibleWidth(const Field& field) {
    if (field.decimals < 0 || field.decimals > kMaxDecimals || field.width < 1)
        return false;
    // The width of a number in text form includes its point, so N(5,5) is refused. A Double's
    // decimals are not measured against its 8 bytes, and B(10) is possible.
    if (field.type == FieldType::Numeric || field.type == FieldType::Float)
        return field.width <= kMaxNumberWidth && field.decimals < field.width;
    return field.width <= kMaxTextWidth;
}

// Fixed widths replace whatever was given, so B(2) arrives with width 2 and leaves with 8. This
// has to happen before the check. A type of chosen width that was given none still has 0 and is
// refused.
void complete(Field& field) {
    field.name = lower(trim(field.name));
    if (const int width = fixedWidth(field.type))
        field.width = width;
    if (field.type == FieldType::Currency)
        field.decimals = kCurrencyDecimals;
    else if (field.valueType() != Value::Type::Number || field.type == FieldType::Integer)
        field.decimals = 0;

    if (field.name.isEmpty())
        throw Error(kInvalidArgument, "Pole musí mít název.");
    if (!hasPossibleWidth(field))
        throw Error(kInvalidArgument, QString("Pole %1 má neplatnou šířku.").arg(field.name), field.name);
}

Field parseField(const QString& definition) {
    // The word boundary keeps an option from running into the type letter, as in "INULL". Words
    // other than the three options, such as NOT, make the whole definition invalid.
    static const QRegularExpression kDefinition(
        R"(^(\w+)\s+([CNFIYBDTLM])\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?((?:\s*\b(?:NULL|AUTOINC|BINARY))*)$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const auto match = kDefinition.match(definition);
    if (!match.hasMatch())
        throw Error(kInvalidArgument, QString("Neplatný popis pole: %1").arg(definition), definition);

    const QString options = upper(match.captured(5));
    // The type letter can be cast directly because the pattern admits only letters that FieldType
    // defines. Missing numbers are read as 0.
    Field field{.name = match.captured(1),
                .type = static_cast<FieldType>(upper(match.captured(2)).at(0).toLatin1()),
                .width = match.captured(3).toInt(),
                .decimals = match.captured(4).toInt(),
                .nullable = options.contains("NULL"),
                .binary = options.contains("BINARY"),
                .autoIncrement = options.contains("AUTOINC")};
    // A double has a fixed width, so its one number is the decimals: B(2).
    if (field.type == FieldType::Double && match.captured(4).isEmpty())
        field.decimals = field.width;
    return field;
}

QString numberPicture(int wholeDigits, int decimals) {
    // N(3,2) leaves no room for a whole digit, yet its picture gets one: "9.99".
    const QString whole(std::max(wholeDigits, 1), u'9');
    return decimals > 0 ? whole + u'.' + QString(decimals, u'9') : whole;
}

}  // namespace

Value::Type Field::valueType() const {
    switch (type) {
        case FieldType::Character:
        case FieldType::Memo:
            return binary ? Value::Type::Bytes : Value::Type::Text;
        case FieldType::Date:
            return Value::Type::Date;
        case FieldType::DateTime:
            return Value::Type::DateTime;
        case FieldType::Logical:
            return Value::Type::Logical;
        default:
            return Value::Type::Number;
    }
}

Value Field::blank() const {
    if (type != FieldType::Character)
        return Value::emptyOf(valueType());
    return binary ? Value(QByteArray(width, ' ')) : Value(QString(width, u' '));
}

QString Field::picture() const {
    switch (type) {
        case FieldType::Character:
            return QString(width, u'X');
        case FieldType::Numeric:
        case FieldType::Float:
            // The point takes one character of the width: N(10,2) has 10 - 2 - 1 = 7 whole digits.
            return numberPicture(decimals > 0 ? width - decimals - 1 : width, decimals);
        case FieldType::Integer:
            // Eleven places hold -2147483648 with its sign.
            return numberPicture(11, 0);
        case FieldType::Currency:
            return numberPicture(16, kCurrencyDecimals);
        case FieldType::Double:
            return numberPicture(16, decimals);
        default:
            return {};
    }
}

bool FieldRef::names(const QString& fieldName) const {
    return name.visit([&](auto view) {
        // The shorter name is read as if padded with blanks, so "CENA  " names "cena".
        const qsizetype length = std::max(view.size(), fieldName.size());
        for (qsizetype at = 0; at < length; ++at) {
            const char16_t mine = at < view.size() ? unitOf(view.data()[at]) : u' ';
            const char16_t theirs = at < fieldName.size() ? unitOf(fieldName[at]) : u' ';
            // Single units compare reliably only within ASCII. At the first other one the full
            // names go to sameName(); plain names need no temporary string.
            if (mine >= 0x80)
                return sameName(name.toString(), fieldName);
            if (asciiLower(mine) != asciiLower(theirs))
                return false;
        }
        return true;
    });
}

QString FieldRef::label() const {
    return name.isEmpty() ? QString::number(position) : name.toString();
}

// Three times the field count, rounded up to a power of two, lets a mask replace the modulo and
// always leaves a free bucket to end a search: 5 fields get 16 buckets. The size is taken from
// fields_, which is initialised first, as the argument has been moved from.
Structure::Structure(std::vector<Field> fields)
    : fields_(std::move(fields)), buckets_(std::bit_ceil(fields_.size() * 3), kFreeBucket) {
    const size_t mask = buckets_.size() - 1;
    for (int position = 0; position < size(); ++position) {
        Field& field = fields_[position];
        complete(field);
        // The table holds only the fields before this one, so a hit is a repetition. The name must
        // already be completed here.
        if (has(field.name))
            throw Error(kInvalidArgument, QString("Název pole %1 se opakuje.").arg(field.name), field.name);
        size_t bucket = hashOf(field.name) & mask;
        while (buckets_[bucket] != kFreeBucket)
            bucket = (bucket + 1) & mask;
        buckets_[bucket] = position;
    }
}

Structure Structure::parse(const QString& list) {
    // A comma is inside brackets when a closing bracket follows before any opening one, as in
    // N(10,2).
    static const QRegularExpression kCommaOutsideBrackets(R"(,(?![^(]*\)))");
    std::vector<Field> fields;
    for (const QString& definition : list.trimmed().split(kCommaOutsideBrackets, Qt::SkipEmptyParts))
        fields.push_back(parseField(definition.trimmed()));
    return Structure(std::move(fields));
}

std::optional<int> Structure::find(FieldRef field) const {
    if (field.position >= 0)
        return field.position < size() ? std::optional(field.position) : std::nullopt;
    // A default-constructed structure has no buckets at all, and the mask below would be computed
    // from size 0.
    if (fields_.empty())
        return std::nullopt;
    const size_t mask = buckets_.size() - 1;
    // The probing must step as the constructor does; the first free bucket proves that the name is
    // absent.
    for (size_t at = hashOf(field.name) & mask; buckets_[at] != kFreeBucket; at = (at + 1) & mask) {
        if (field.names(fields_[buckets_[at]].name))
            return buckets_[at];
    }
    return std::nullopt;
}

int Structure::indexOf(FieldRef field) const {
    if (const auto position = find(field))
        return *position;
    throw Error(kNameNotFound, QString("Pole %1 neexistuje.").arg(field.label()), field.label());
}

// A name that occurs on both sides throws kInvalidArgument in the constructor.
Structure Structure::operator+(const Structure& more) const {
    std::vector<Field> all = fields_;
    all.insert(all.end(), more.begin(), more.end());
    return Structure(std::move(all));
}

bool Structure::sameLayout(const Structure& other) const {
    const auto layout = [](const Field& f) {
        // The binary flag is left out, so C(10) and C(10) BINARY have the same layout although
        // their value types differ.
        return std::tie(f.name, f.type, f.width, f.decimals, f.nullable);
    };
    return std::ranges::equal(fields_, other.fields_, {}, layout, layout);
}

}  // namespace dms
