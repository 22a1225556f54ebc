/*
 * Ties the paths of a layout file to functions that read and write a form's values, and converts
 * those values to text and back. rows() lists the properties in the order of add(). For restoring,
 * apply() finds a property through byPath_, which holds indexes into properties_, and finish()
 * then runs the steps that need all values in place.
 */
#include "kvu_libs/classlbs/cforms/layout/layout_properties.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr QStringView kDateOpening = u"CTOD([";
constexpr QStringView kDateClosing = u"])";

// The path field has a fixed width, so a stored path may come back with blanks behind it.
// Registering and looking up must both use this key.
QString keyOf(const QString& path) {
    return lower(trimRight(path));
}

std::optional<Value> readDate(const QString& text, const Formats& formats) {
    if (!text.startsWith(kDateOpening, Qt::CaseInsensitive) || !text.endsWith(kDateClosing))
        return std::nullopt;
    // For "CTOD([31.12.2026])" this drops six characters in front and two behind, and parses
    // "31.12.2026".
    return parseValue(text.mid(kDateOpening.size()).chopped(kDateClosing.size()), Value::Type::Date, formats);
}

}  // namespace

QString layoutText(const Value& value, const Formats& formats) {
    switch (value.type()) {
        case Value::Type::Logical:
            return logicalLiteral(value.logical());
        case Value::Type::Number:
            return value.number().toString(0);
        case Value::Type::Date:
            return value.isEmpty()
                       ? QString()
                       : kDateOpening.toString() + dateText(value.date(), formats) + kDateClosing.toString();
        default:
            return value.isEmpty() ? QString() : value.text();
    }
}

Value layoutValue(const QString& text, Value::Type type, const Formats& formats) {
    std::optional<Value> value = text;
    if (type == Value::Type::Logical)
        value = readLogicalLiteral(text);
    else if (type == Value::Type::Number)
        value = Decimal::parse(text);
    else if (type == Value::Type::Date)
        value = readDate(text, formats);
    if (!value)
        throw Error(kTypeMismatch, QString("Uložená hodnota není typu %1.").arg(typeName(type)));
    return *value;
}

void LayoutProperties::add(const QString& path, Read read, Write write, bool saved) {
    const QString whole = kFormPrefix.toString() + path;
    // The size before push_back() is the index of the new property. A path added twice is restored
    // through the later one, while rows() goes through both.
    byPath_.insert(keyOf(whole), properties_.size());
    properties_.push_back({whole, std::move(read), std::move(write), saved});
}

void LayoutProperties::add(const QString& path, int& variable) {
    // Both functions keep a reference, so the variable must live as long as they can be called.
    add(
        path, [&variable] { return variable; },
        [&variable](const Value& value) { variable = value.number().rounded().toInt(); });
}

void LayoutProperties::add(const QString& path, bool& variable) {
    add(
        path, [&variable] { return variable; },
        [&variable](const Value& value) { variable = value.logical(); });
}

void LayoutProperties::add(const QString& path, QString& variable) {
    add(
        path, [&variable] { return variable; }, [&variable](const Value& value) { variable = value.text(); });
}

void LayoutProperties::afterRestoring(std::function<void()> step) {
    finalSteps_.push_back(std::move(step));
}

std::vector<LayoutRow> LayoutProperties::rows(const Formats& formats, int kind) const {
    std::vector<LayoutRow> rows;
    for (const Property& property : properties_) {
        if (property.saved)
            rows.push_back({property.path, layoutText(property.read(), formats), kind});
    }
    return rows;
}

bool LayoutProperties::accepts(const LayoutRow& row) const {
    return byPath_.contains(keyOf(row.path));
}

void LayoutProperties::apply(const LayoutRow& row, const Formats& formats) const {
    // Tested before the path, so a row with an unknown path and an empty value is passed over, not
    // refused.
    if (Value(row.value).isEmpty())
        return;
    // Also guards the lookup below: value() gives 0 for a missing key, which is the index of the
    // first property.
    if (!accepts(row))
        throw Error(kNameNotFound, QString("Vlastnost %1 nelze obnovit.").arg(row.path), row.path);
    const Property& property = properties_[byPath_.value(keyOf(row.path))];
    // read() is called here for its type alone, which decides how the text is parsed.
    property.write(layoutValue(trim(row.value), property.read().type(), formats));
}

void LayoutProperties::finish() const {
    // Each step puts its own properties in order, whatever another one has refused.
    std::optional<Error> refusal;
    for (const auto& step : finalSteps_) {
        try {
            step();
        } catch (const Error& error) {
            refusal = refusal.value_or(error);
        }
    }
    if (refusal)
        throw *refusal;
}

}  // namespace dms
