/*
 * Turns the key expression of an index tag into byte strings of one fixed length, encoded so that
 * comparing bytes puts numbers and dates in order. The constructor compiles the key and the
 * condition, then evaluates the key on a sample row to settle its kind and shape. Unless the key
 * is a plain text field, rows are evaluated and passed through bytesOf(), which also encodes
 * sought values, so both sides of a comparison share one encoding.
 */
#include "platform/tables/index/tag_key.h"

#include <bit>

#include "platform/tables/format/bytes.h"
#include "platform/values/text.h"

namespace dms::tables {
namespace {

constexpr int kTagNameLength = 10;
constexpr double kMillisecondsPerDay = 86'400'000;

Scope scopeOf(const RowLayout& layout, const QString& alias) {
    return {.row = layout.structure(), .rowAlias = alias};
}

// Positive doubles already sort by their big-endian bits, so the sign bit is set to lift them
// above the negatives, which are inverted because their bits grow with magnitude. 1.0 goes from
// 3FF0... to BFF0..., and -1.0 from BFF0... to 400F.... Minus zero is not below 0, so it gets the
// key of zero.
std::string sortableDouble(double number) {
    constexpr quint64 kSign = quint64(1) << 63;
    const auto bits = std::bit_cast<quint64>(number);
    std::string bytes(8, '\0');
    putBig<quint64>(bytes.data(), number < 0 ? ~bits : bits | kSign);
    return bytes;
}

// An invalid date counts as day 0. Days start at midnight here, so 06:00 adds 21,600,000 /
// 86,400,000 = 0.25.
double julianDayOf(const Value& value) {
    if (!value.date().isValid())
        return 0;
    const int time = value.is(Value::Type::DateTime) ? value.dateTime().time().msecsSinceStartOfDay() : 0;
    return double(value.date().toJulianDay()) + time / kMillisecondsPerDay;
}

// Rounds up: 2.1 gives 3 and -2.9 gives -2. The clamp comes before toInt(), so a number beyond 32
// bits ends at the nearer limit.
qint32 nearestInteger(const Decimal& number) {
    using Limits = std::numeric_limits<qint32>;
    return std::clamp<Decimal>(number.ceiling(), Limits::min(), Limits::max()).toInt();
}

/// One null field would make a whole compound key null, and its row unfindable by the other fields.
Value evaluateWithBlanks(const Expression& expression, const StoredRow& row) {
    Value value = expression.evaluate(row);
    if (!value.isNull())
        return value;
    StoredRow filled = row;
    for (const int field : expression.fieldsRead())
        if (row.layout->isNull(row.image, field))
            row.layout->copyField(row.layout->blank(), filled.image, field);
    return expression.evaluate(filled);
}

/// A row whose texts fill their fields, so that a key which trims them still gets its full length.
RowImage widestRow(const RowLayout& layout) {
    RowImage row = layout.blank();
    // A number becomes 1 where a digit, the point and the decimals fit: width 5 with 3 decimals
    // holds 1.000, while width 4 does not and stays blank.
    for (int i = 0; i < layout.structure().size(); ++i) {
        const Field& field = layout.structure()[i];
        if (field.valueType() == Value::Type::Text)
            layout.set(row, i, QString(kLongestKey + 16, u'X'));
        else if (field.valueType() == Value::Type::Number && field.decimals + 2 <= field.width)
            layout.set(row, i, 1);
    }
    return row;
}

}  // namespace

QString tagName(const QString& name) {
    return upper(trim(name)).left(kTagNameLength);
}

TagKey::TagKey(const Tag& tag, const RowLayout& layout, const QString& alias, int length)
    : tag_(tag), codePage_(layout.codePage()), key_(tag.key, scopeOf(layout, alias)) {
    tag_.name = tagName(tag.name);
    if (!tag.condition.isEmpty())
        condition_.emplace(tag.condition, scopeOf(layout, alias));
    // Has to precede the split into terms, because isText() reads the kind that is chosen here.
    chooseKind(layout, length);
    terms_ = isText() ? key_.terms() : std::vector{key_};
    for (const Expression& term : terms_)
        termFields_.push_back(term.fieldsRead());
}

void TagKey::chooseKind(const RowLayout& layout, int length) {
    const MemoFile noMemos;
    const Value sample = key_.evaluate(StoredRow(layout, noMemos, 1, widestRow(layout)));
    const std::optional<int> plain = key_.plainField();
    const Field* field = plain ? &layout.structure()[*plain] : nullptr;

    if (sample.is(Value::Type::Text) || sample.is(Value::Type::Bytes)) {
        // The length of an existing tag wins over that of the sample. kind_ keeps its initial
        // Text, on which bytesOf(sample) already relies.
        shape_ = {length ? length : std::min<int>(bytesOf(sample).size(), kLongestKey), ' '};
        // keyOf() can then copy the field's bytes without evaluating. A nullable field is left out
        // because a null has to become zero bytes.
        if (field && field->type == FieldType::Character && !field->nullable && field->width == shape_.length)
            plainText_ = layout.column(*plain);
    } else if (sample.is(Value::Type::Number)) {
        // The length of an existing tag decides: 4 bytes mean an integer. In a new tag a bare
        // Integer field gets 4 bytes, but an expression over it gets 8.
        const bool integer = length ? length == 4 : field && field->type == FieldType::Integer;
        kind_ = integer ? Kind::Integer : Kind::Number;
        shape_ = {integer ? 4 : 8, '\0'};
    } else if (sample.is(Value::Type::Logical)) {
        kind_ = Kind::Logical;
        shape_ = {1, '\0'};
    } else if (!sample.isNull()) {
        kind_ = Kind::Moment;
        shape_ = {8, '\0'};
    }
    // Catches a given length that the kind cannot have, such as 10 for a number.
    if (shape_.length == 0 || (length && length != shape_.length))
        throw Error(kInvalidArgument, QString("Klíč %1 má neplatnou délku.").arg(tag_.key), tag_.name);
}

bool TagKey::admits(const StoredRow& row) const {
    return !condition_ || condition_->evaluate(row).logical();
}

std::string TagKey::keyOf(const StoredRow& row) const {
    if (plainText_)
        return {row.image.bytes.constData() + plainText_->offset, size_t(plainText_->width)};
    // Nulls are blanked in compound keys, while a null key of a single term becomes zero bytes.
    // The resize both pads a short text and cuts a long one.
    std::string key = bytesOf(terms_.size() > 1 ? evaluateWithBlanks(key_, row) : key_.evaluate(row));
    key.resize(shape_.length, shape_.fill);
    return key;
}

std::string TagKey::bytesOf(const Value& value) const {
    if (value.isNull())
        return std::string(shape_.length, '\0');
    switch (kind_) {
        case Kind::Text:
            return (value.is(Value::Type::Bytes) ? value.bytes() : encode(value.text(), codePage_))
                .toStdString();
        case Kind::Integer:
            return sortableBytes(nearestInteger(value.number())).toStdString();
        case Kind::Number:
            return sortableDouble(value.number().toDouble());
        case Kind::Moment:
            return sortableDouble(julianDayOf(value));
        case Kind::Logical:
            break;
    }
    return value.logical() ? "T" : "F";
}

// 2.5 rounds to 3 and so has no integer key of its own.
bool TagKey::canHold(const Value& value) const {
    return kind_ != Kind::Integer || nearestInteger(value.number()) == value.number();
}

std::string TagKey::prefixOf(const StoredRow& row, size_t terms) const {
    if (terms == terms_.size())
        return keyOf(row);
    // Not padded, since the bytes of the next term would follow directly. Zero terms give an empty
    // prefix.
    std::string prefix;
    for (size_t i = 0; i < terms; ++i)
        prefix += bytesOf(evaluateWithBlanks(terms_[i], row));
    return prefix.substr(0, shape_.length);
}

}  // namespace dms::tables
