/*
 * Writes a form's control state as text, one assignment per line, and reads such text back into
 * entries. stateLine and parseLine mirror each other: the property chooses the notation in both,
 * so a change to one has to be matched in the other. Values pass through writtenValue and valueIn,
 * which tell dates, logicals, texts and numbers apart by their opening characters or literal form.
 * parseState cuts the stored text into lines and keeps what parseLine accepts, in the stored order
 * and with duplicates.
 */
#include "servisw/forms/report_settings/state_text.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/values/code_page.h"
#include "platform/values/text.h"

namespace dms {
namespace {

using Property = StateEntry::Property;

/// In the order of Property.
constexpr QStringView kPropertyNames[] = {u"Enabled",       u"Visible",   u"Value",
                                          u"RowSourceType", u"RowSource", u"List"};
constexpr QChar kEscaped = u'%';

/// A text that one line in the table's code page cannot hold is percent-encoded, and says so in front of its
/// opening mark, where no plain text can be mistaken for it.
QString enclose(const QString& text, QChar open, QChar close) {
    // Two things rule out plain writing: a control character, since a line break would split the
    // entry, and a character that changes on the way through the code page and back.
    const bool plain =
        std::ranges::none_of(text, [](QChar each) { return each < u' '; }) && decode(encode(text)) == text;
    // Spaces stay readable and the rest of the encoded text is ASCII, so fromLatin1 loses nothing.
    // With quotes as marks, the letters a and b around a line feed become %'a%0Ab'.
    return plain ? open + text + close
                 : QString(kEscaped) + open + QString::fromLatin1(QUrl::toPercentEncoding(text, " ")) + close;
}

std::optional<Value> enclosedText(const QString& written, QChar open, QChar close) {
    const bool escaped = written.startsWith(kEscaped);
    const QString marked = written.mid(escaped ? 1 : 0);
    // The length test matters for a lone mark, which both starts and ends with itself. Only the
    // outer pair is cut off, so a quote inside plain text needs no doubling: 'it's' gives it's.
    if (marked.size() < 2 || !marked.startsWith(open) || !marked.endsWith(close))
        return std::nullopt;
    const QString text = marked.mid(1, marked.size() - 2);
    return escaped ? QUrl::fromPercentEncoding(text.toUtf8()) : text;
}

QString writtenValue(const Value& value, int decimals) {
    switch (value.type()) {
        case Value::Type::Logical:
            return logicalLiteral(value.logical());
        case Value::Type::Number:
            // The decimals asked for are a minimum, so no digit is cut: with 2 asked for, 2.5 is
            // written as 2.50 and 2.125 keeps its three.
            return value.number().toString(std::max(decimals, value.number().decimals()));
        case Value::Type::Date:
            return "{^" + (value.isEmpty() ? "    -  -  " : value.date().toString(Qt::ISODate)) + u'}';
        default:
            return enclose(value.text(), u'\'', u'\'');
    }
}

std::optional<Value> numberIn(const QString& written) {
    const std::optional<Decimal> number = Decimal::parse(QStringView(written));
    return number ? std::optional<Value>(*number) : std::nullopt;
}

std::optional<Value> dateIn(const QString& digits) {
    // Hyphens and blanks alone are how writtenValue puts an empty date. The result is then a
    // present but empty value, unlike the nullopt below for an impossible day such as 2024-02-30.
    if (QString(digits).remove(u'-').trimmed().isEmpty())
        return QDate();
    const QDate date = QDate::fromString(digits, "yyyy-MM-dd");
    return date.isValid() ? std::optional<Value>(date) : std::nullopt;
}

std::optional<Value> valueIn(const QString& written) {
    // Braces settle the matter: text in them that is no date is rejected here and not tried as
    // another type. From {^2024-03-05} the two cuts leave 2024-03-05.
    if (written.startsWith("{^") && written.endsWith(u'}'))
        return dateIn(written.mid(2).chopped(1));
    if (auto logical = readLogicalLiteral(written))
        return logical;
    if (auto text = enclosedText(written, u'\'', u'\''))
        return text;
    return numberIn(written);
}

// The property fixes the notation it accepts, so a number given for Visible is refused instead of
// converted. Value alone may hold several types and goes to valueIn.
std::optional<Value> valueOf(Property property, const QString& written) {
    switch (property) {
        case Property::Enabled:
        case Property::Visible:
            return readLogicalLiteral(written);
        case Property::RowSourceType:
            return numberIn(written);
        case Property::RowSource:
            return written == "[]" ? QString() : written;
        case Property::List:
            return enclosedText(written, u'[', u']');
        case Property::Value:
            break;
    }
    return valueIn(written);
}

std::optional<StateEntry> parseLine(const QString& line) {
    // The path is greedy, so the last name before the index or the equals sign is the property. In
    // frm.lst.List(2,1) = [abc] the path is frm and lst, the row 2, the column 1 and the written
    // value [abc]. Nine digits at most keep both indexes within an int.
    static const QRegularExpression kEntry(
        R"(^\s*(\w+(?:\.\w+)*)\.(\w+)(?:\((\d{1,9}), ?(\d{1,9})\))? = (.*)$)");
    const QRegularExpressionMatch parts = kEntry.match(line);
    // A line that does not match has empty captures, so it finds no property name and is dropped
    // by the same test as an unknown one.
    const auto name = std::ranges::find_if(
        kPropertyNames, [&](QStringView each) { return sameName(each, parts.capturedView(2)); });
    if (name == std::end(kPropertyNames))
        return std::nullopt;
    const auto property = static_cast<Property>(name - std::begin(kPropertyNames));
    const std::optional<Value> value = valueOf(property, trim(parts.captured(5)));
    // An index is required for List and forbidden elsewhere: both a.List = [x] and a.Value(1,1) =
    // 1 are left out.
    if (!value || (property == Property::List) == parts.capturedView(3).isEmpty())
        return std::nullopt;
    // Without an index the empty captures convert to row 0 and column 0. The decimals are not in
    // the text, so they stay at their default.
    return StateEntry{.path = parts.captured(1).split(u'.'),
                      .property = property,
                      .value = *value,
                      .row = parts.capturedView(3).toInt(),
                      .column = parts.capturedView(4).toInt()};
}

}  // namespace

QString stateLine(const StateEntry& entry) {
    QString target =
        entry.path.join(u'.') + u'.' + kPropertyNames[static_cast<int>(entry.property)].toString();
    QString written;
    if (entry.property == Property::List) {
        target += QString("(%1,%2)").arg(entry.row).arg(entry.column);
        written = enclose(entry.value.text(), u'[', u']');
    } else if (entry.property == Property::RowSource) {
        written = entry.value.isEmpty() ? "[]" : entry.value.text();
    } else {
        written = writtenValue(entry.value, entry.decimals);
    }
    return target + " = " + written + "\r\n";
}

// The marker lines contain no assignment, so parseLine passes over them and parseState needs no
// unwrapping first.
QString wrapState(const QString& collected) {
    return "*****\r\n" + collected + "\r\n*****";
}

std::vector<StateEntry> parseState(const QString& stored) {
    std::vector<StateEntry> entries;
    // Turning CR into LF makes CR LF, a lone CR and a lone LF all end a line; the empty parts this
    // leaves between CR and LF are skipped.
    for (const QString& line : QString(stored).replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts)) {
        if (std::optional<StateEntry> entry = parseLine(line))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace dms
