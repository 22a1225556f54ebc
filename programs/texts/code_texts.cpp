/*
 * Turns codes into texts by fixed switches, and picks a result from a list of cases. The two
 * switches fetch their texts by key from the context and end in a default for unlisted codes.
 * ccase() leaves the comparing to equalsCase().
 */
#include "programs/texts/code_texts.h"

#include "platform/values/text.h"

namespace dms {
namespace {

bool equalsCase(const Value& value, const Value& when, TextMatch match) {
    if (value.isNull() || when.isNull())
        return value.isNull() && when.isNull();
    // The value "ABC" equals the case "AB", but "AB" does not equal "ABC". An empty case text
    // matches any text, so it hides the cases behind it.
    if (match == TextMatch::Beginning && value.is(Value::Type::Text))
        return value.text().startsWith(when.text());
    return compare(value, when) == 0;
}

}  // namespace

QString NazUhr(Context& context, const QString& kind) {
    context.session.select("zakbez");
    // The padding gives an empty kind a first character, so front() is valid and the default
    // applies.
    switch (padRight(kind, 1).front().unicode()) {
        case u'H':
            return context.text("1061096");
        case u'F':
            return context.text("1061098");
        case u'K':
            return context.text("10631842");
        case u'N':
            return context.text("1061219");
        default:
            return context.text("10631843");
    }
}

QString id_cisdok_error(const Context& context, int result) {
    switch (result) {
        case 2:
            return context.text("10631844");
        case 3:
            return context.text("10631845");
        case 4:
            return context.text("10631846");
        case 5:
            return context.text("10631847");
        default:
            // Widened before the sign changes, since the lowest int has no positive counterpart. A
            // result of -7 shows as 7.
            return context.text("10631848") + u' ' + QString::number(-qint64{result});
    }
}

Value ccase(const Value& value, const std::vector<ValueCase>& cases, const Value& otherwise,
            TextMatch match) {
    for (const ValueCase& candidate : cases) {
        if (equalsCase(value, candidate.when, match))
            return candidate.result;
    }
    return otherwise;
}

}  // namespace dms
