/*
 * Holds the bar's rules for typed text, apart from its widgets: which kind of box a field gets,
 * which key is sought, which entries are valid and how a scan becomes a part number. Most of it
 * depends on the arguments alone. The conversion of scans also reads the current warehouse and
 * moves the row of the open table BARCODE.
 */
#include "kvu_libs/classlbs/cfind/find_rules.h"

#include "platform/values/text.h"
#include "programs/texts/letters.h"
#include "programs/workshop/bar_codes.h"

namespace dms {
namespace {

constexpr int kLongestBarCode = 20;

bool isNumberText(const QString& text, QChar point) {
    // Blanks may group digits, and a minus sign is refused. Empty text passes, so a range of
    // numbers may lack a side, as in ";5"; a range of dates needs both.
    return std::ranges::all_of(
        text, [point](QChar c) { return (c >= u'0' && c <= u'9') || c == point || c == u' '; });
}

bool isDateText(const QString& text, const Formats& formats) {
    const auto date = parseValue(text, Value::Type::Date, formats);
    return date && !date->isEmpty();
}

std::optional<QString> partWithCode(Cursor& barCodes, const QString& code) {
    if (!barCodes.seek(code, Seek::Exact, "EAN"))
        return std::nullopt;
    return barCodes.text("sjkpov");
}

}  // namespace

FindType findTypeOf(const Field& field) {
    if (field.type == FieldType::Character)
        return FindType::Text;
    if (field.type == FieldType::Date)
        return FindType::Date;
    // A date-time is neither a plain date nor a number and ends as Other.
    return field.valueType() == Value::Type::Number ? FindType::Number : FindType::Other;
}

Value::Type comparedTypeOf(FindType type) {
    switch (type) {
        case FindType::Text:
            return Value::Type::Text;
        case FindType::Number:
            return Value::Type::Number;
        case FindType::Date:
            return Value::Type::Date;
        case FindType::Other:
            break;
    }
    return Value::Type::Null;
}

QString seekKeyOf(const QString& typed, const FindKey& key) {
    // Trailing blanks stay because they narrow a search by prefix.
    if (!key.llInsZero)
        return upper(trimLeft(typed));
    QString sought = upper(trim(typed));
    // With a prefix of 2 and a length of 8, "ab123" becomes "AB000123": three zeros go in behind
    // "AB". Text no longer than the prefix gets none, so "ab" still seeks all keys that begin with
    // it.
    if (sought.size() > key.lnLenPredc && sought.size() < key.lnLen)
        sought.insert(key.lnLenPredc, QString(key.lnLen - sought.size(), u'0'));
    return sought;
}

bool isValidFindEntry(const QString& typed, FindType type, Comparison comparison, const Formats& formats) {
    if (trim(typed).isEmpty() || type == FindType::Text || type == FindType::Other)
        return true;
    const bool range = comparison == Comparison::Between;
    if (type == FindType::Date && !range)
        return parseValue(typed, Value::Type::Date, formats).has_value();
    const QStringList parts = typed.split(u';');
    // A range must split into exactly two parts, and a single number must contain no semicolon.
    return parts.size() == (range ? 2 : 1) && std::ranges::all_of(parts, [&](const QString& part) {
               return type == FindType::Date ? isDateText(part, formats)
                                             : isNumberText(part, formats.decimalPoint);
           });
}

bool looksScanned(const QString& typed) {
    return !typed.isEmpty() && QStringView(u".)]").contains(typed.front());
}

std::optional<QString> partNumberOfScan(const Context& context, const QString& typed) {
    if (!looksScanned(typed))
        return std::nullopt;
    Cursor* barCodes = context.session.find("BARCODE");
    // After a dot the code is converted by the warehouse's settings, or by default ones without a
    // warehouse. The table is asked only if ext_ck is set, and a code it does not know is kept.
    if (typed.front() == u'.') {
        const CurrentWarehouse* warehouse = context.goSklad;
        const QString code =
            trim(PrevedCarKod(warehouse ? warehouse->barCodes : BarCodeSettings(), typed.mid(1)));
        return warehouse && warehouse->ext_ck != 0 && barCodes ? partWithCode(*barCodes, code).value_or(code)
                                                               : code;
    }
    if (!barCodes)
        return std::nullopt;
    // A Czech keyboard layout turns a scanner's digits into letters; they are mapped back, so
    // ")+ěš" gives "123". The limit of 20 includes the leading sign, which leaves 19 characters of
    // code.
    const QString code =
        replaceLetters(typed.left(kLongestBarCode).mid(1), u"éÉ+ěĚšŠčČřŘžŽýÝáÁíÍ", u"0012233445566778899");
    // Unlike after a dot, an unknown code gives an empty text.
    return partWithCode(*barCodes, code).value_or(QString());
}

}  // namespace dms
