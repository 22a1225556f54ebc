/*
 * Turns a value into text according to its type, gives that text to the desktop's clipboard and
 * then shows a notice for 800 milliseconds. Types without a case of their own yield no text, and
 * then neither step happens.
 */
#include "kvu_libs/classlbs/ccontrols/clipboard.h"

namespace dms {
namespace {

constexpr int kCopiedDecimals = 10;
constexpr std::chrono::milliseconds kNoticeTime{800};

std::optional<QString> copiedText(const Value& value, const Formats& formats) {
    switch (value.type()) {
        case Value::Type::Text:
            return value.text();
        case Value::Type::Number: {
            // The number of decimals is taken after rounding, so the text has no more than ten.
            const Decimal number = value.number().rounded(kCopiedDecimals);
            return number.toString(number.decimals(), formats.decimalPoint);
        }
        case Value::Type::Date:
            return dateText(value.date(), formats);
        case Value::Type::DateTime:
            return dateTimeText(value.dateTime(), formats);
        default:
            return std::nullopt;
    }
}

}  // namespace

void copyToClipboard(const Context& context, const Value& value) {
    const auto text = copiedText(value, context.formats());
    // Emptiness is judged by the value itself, not by the text made from it.
    if (!text || value.isEmpty())
        return;
    context.desktop.setClipboard(*text);
    context.desktop.show({.text = context.text("KVU10195"),
                          .title = context.text("KVU75"),
                          .icon = Icon::Information,
                          .timeout = kNoticeTime});
}

}  // namespace dms
