#pragma once

#include <QAnyStringView>
#include <optional>
#include <vector>

#include "platform/values/value.h"

namespace dms {

/// The values are the letters that stand in a table's header.
enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Float = 'F',
    Integer = 'I',
    Currency = 'Y',
    Double = 'B',
    Date = 'D',
    DateTime = 'T',
    Logical = 'L',
    Memo = 'M',
};

struct Field {
    QString name;  ///< in small letters; only containers and in-memory cursors keep more than ten
    FieldType type = FieldType::Character;
    int width = 0;  ///< bytes in the row; Structure fills it in for the types of fixed width
    int decimals = 0;
    bool nullable = false;
    bool binary = false;  ///< a text or memo field whose value is Bytes
    bool autoIncrement = false;
    // Kept by containers and in-memory cursors.
    QString defaultExpression;
    QString caption;
    QString comment;

    Value::Type valueType() const;
    /// What a blank row holds; a text is as many blanks as the field is wide.
    Value blank() const;
    /// The picture that shows every value of the field in full, such as "9999999.99".
    QString picture() const;

    bool operator==(const Field&) const = default;
};

/// Names a field for the length of one call: by its name in any letter case or, in a hot loop, by position.
struct FieldRef {
    FieldRef(const char* text) : name(text) {}
    FieldRef(const QString& text) : name(text) {}
    FieldRef(int index) : position(index) {}

    QAnyStringView name;
    int position = -1;

    /// Whether `name` is `fieldName`, apart from letter case and trailing blanks.
    bool names(const QString& fieldName) const;
    /// The name or the position, for messages.
    QString label() const;
};

/// The fields of a row, in order.
class Structure {
public:
    Structure() = default;
    /// Throws kInvalidArgument for a repeated name or an impossible width.
    explicit Structure(std::vector<Field> fields);

    /// Reads a list such as "czak C(10), cena N(10,2) NULL, id I AUTOINC, popis M, obraz M BINARY".
    static Structure parse(const QString& list);

    int size() const { return static_cast<int>(fields_.size()); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    const std::vector<Field>& fields() const { return fields_; }

    std::optional<int> find(FieldRef field) const;
    bool has(FieldRef field) const { return find(field).has_value(); }
    /// Both throw kNameNotFound.
    int indexOf(FieldRef field) const;
    const Field& operator[](FieldRef field) const { return fields_[indexOf(field)]; }

    /// These fields, then those.
    Structure operator+(const Structure& more) const;
    /// The same names, types, widths, decimals and nullability in the same order.
    bool sameLayout(const Structure& other) const;

private:
    std::vector<Field> fields_;
    std::vector<int> buckets_;  ///< open hash table of positions by name; -1 is a free bucket
};

}  // namespace dms
