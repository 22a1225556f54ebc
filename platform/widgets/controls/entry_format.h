#pragma once

#include "platform/values/formats.h"
#include "platform/values/structure.h"

namespace dms {

/// The picture of a box or column: its own, completed by the field's mask and no wider than a text field.
QString pictureFor(const QString& own, const Field* field);

/// How a value of one type is typed.
struct EntryFormat {
    Value::Type type = Value::Type::Text;
    QString picture;
    Formats formats;

    /// The value without padding and ornaments, ready to be typed over.
    QString editText(const Value& value) const;
    /// What the box holds after the user has changed its text to `typed`; nothing refuses the change.
    std::optional<QString> accept(const QString& typed) const;
    /// Nothing while the text is unfinished.
    std::optional<Value> parse(const QString& text) const;
};

}  // namespace dms
