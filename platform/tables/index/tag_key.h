#pragma once

#include "platform/expr/expression.h"
#include "platform/tables/format/stored_row.h"
#include "platform/tables/index/node.h"

namespace dms::tables {

/// A tag's name as an index file holds it.
QString tagName(const QString& name);

/// The compiled expressions of one tag: makes its keys from rows and from sought values.
class TagKey {
public:
    /// `length` is that of an existing tag's keys; 0 works it out. Throws what compiling throws.
    TagKey(const Tag& tag, const RowLayout& layout, const QString& alias, int length = 0);

    const Tag& tag() const { return tag_; }
    KeyShape shape() const { return shape_; }
    bool isText() const { return kind_ == Kind::Text; }

    /// Another program may have made a tag that has only the first row of each key.
    bool keepsOneRowPerKey() const { return oneRowPerKey_; }
    void keepOneRowPerKey() { oneRowPerKey_ = true; }
    bool holdsEveryRow() const { return !condition_ && !oneRowPerKey_; }
    /// Whether the tag's condition lets the row in.
    bool admits(const StoredRow& row) const;
    std::string keyOf(const StoredRow& row) const;
    /// The bytes of a sought value: a text as it is, anything else as a whole key. Throws kTypeMismatch.
    std::string bytesOf(const Value& value) const;
    /// False for a number that only falls between two keys.
    bool canHold(const Value& value) const;

    /// For each term of the key, left to right, the fields that it reads. Only text keys have several.
    const std::vector<std::vector<int>>& termFields() const { return termFields_; }
    /// What the keys of all rows begin with that agree with `row` in the first `terms` terms.
    std::string prefixOf(const StoredRow& row, size_t terms) const;

private:
    enum class Kind { Text, Integer, Number, Moment, Logical };

    void chooseKind(const RowLayout& layout, int length);

    Tag tag_;
    CodePage codePage_;
    Expression key_;
    std::optional<Expression> condition_;
    std::vector<Expression> terms_;
    std::vector<std::vector<int>> termFields_;
    Kind kind_ = Kind::Text;
    KeyShape shape_;
    bool oneRowPerKey_ = false;
    std::optional<Column> plainText_;  ///< the key is this text field, byte for byte
};

}  // namespace dms::tables
