#pragma once

#include "platform/expr/node.h"

namespace dms::expr {

/// From the loosest binding to the tightest.
enum Precedence : int { kOr, kAnd, kNot, kComparison, kSum, kProduct, kPower, kSign };

struct Operator {
    QStringView symbol;
    Precedence precedence;
    Value (*compute)(const Node& node, const Row* row);
};

/// Null for a symbol that cannot stand between two operands, or before one.
const Operator* findInfix(QStringView symbol);
const Operator* findPrefix(QStringView symbol);

/// The order behind `=`, `<` and the like: a text counts only as far as the right one goes.
std::strong_ordering compareLoosely(const Value& left, const Value& right);

/// A text, or bytes as the characters that encode to them.
QString textOf(const Value& value);

/// Throws kInvalidArgument for a date that is invalid or that no table could hold.
QDate checkedDate(QDate date);

}  // namespace dms::expr
