#pragma once

#include <array>

#include "platform/expr/expression.h"
#include "platform/tables/format/row_layout.h"

namespace dms::tables {

/// A field compared with a constant on the bytes of a row image, with the result that evaluating the
/// comparison would give. Bytes that could mean something else than they seem (a null, a character that
/// the comparison's code page lacks, a number in an unusual form) decide nothing, and the row is left to
/// the expression.
class StoredComparison {
public:
    /// Nothing when no row's bytes can decide it.
    static std::optional<StoredComparison> of(const FieldComparison& comparison, const RowLayout& layout);

    /// Nothing when this row's bytes do not decide it.
    std::optional<bool> holds(const RowImage& row) const;

private:
    enum class Form { Text, Digits, Integer, Currency, Date };

    StoredComparison(const FieldComparison& comparison, const Column& column, Form form);
    std::optional<bool> holdsText(const char* cell) const;
    std::optional<bool> holdsNumber(const char* cell) const;
    std::optional<bool> holdsDate(const char* cell) const;
    bool accepts(std::strong_ordering order) const;

    FieldComparison::Kind kind_;
    Column column_;
    Form form_;
    // Of a text: each stored byte as the code page 1250 byte that the expression compares, with 0 for a
    // byte whose character that code page lacks; and the constant's bytes.
    std::array<uchar, 256> compared_{};
    std::string constantBytes_;
    Decimal constantNumber_;
    QDate constantDate_;
};

}  // namespace dms::tables
