#pragma once

#include "platform/expr/expression.h"

namespace dms {

/// One literal, name, operator or call of a compiled expression.
struct Expression::Node {
    /// `row` is null when the expression is evaluated without one.
    using Computation = std::function<Value(const Node& node, const Row* row)>;

    Computation compute;
    std::vector<std::shared_ptr<const Node>> operands;
    std::optional<int> field;  ///< the position, when the node is a field of the row
    std::optional<Value> literal;
    /// Of an operator, or of a built-in function in small letters; empty for a function of the caller's.
    QStringView symbol;
    bool isSum = false;
    int depth = 1;
    QString text;

    Value evaluate(const Row* row) const { return compute(*this, row); }
    Value operand(size_t index, const Row* row) const { return operands[index]->evaluate(row); }
};

namespace expr {

using Node = Expression::Node;
using NodePointer = std::shared_ptr<const Node>;

/// For the nodes that read the row.
const Row& requiredRow(const Row* row);

/// Compiles the whole text. Throws kSyntaxError or kNameNotFound.
NodePointer parse(const QString& text, const Scope& scope);

}  // namespace expr
}  // namespace dms
