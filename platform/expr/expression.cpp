/*
 * Wraps a tree of parsed nodes: the text is compiled once and can then be evaluated many times,
 * with a row or without one. The other queries look only at the shape of the tree and evaluate
 * nothing, so that callers can match an expression with an index or a filter. Nodes are constant
 * and shared, which lets terms() hand out parts of the tree as expressions without copying them.
 */
#include "platform/expr/expression.h"

#include <algorithm>

#include "platform/expr/lexer.h"
#include "platform/expr/node.h"

namespace dms {
namespace {

/// "Dělení nulou" alone would not tell which of a report's or a mapping's expressions to mend.
Value evaluateNamingFaults(const expr::Node& root, const Row* row) {
    try {
        return root.evaluate(row);
    } catch (const Error& error) {
        constexpr int kOwnFaults[] = {kTypeMismatch, kInvalidArgument, kNumericOverflow, kDivisionByZero};
        // Only these four faults, and only without a subject, get the expression's text. The new
        // error carries that text as its subject, so an enclosing evaluation passes it on
        // unchanged instead of wrapping it again.
        if (!error.subject().isEmpty() || std::ranges::count(kOwnFaults, error.number()) == 0)
            throw;
        throw Error(error.number(), QString("%1 Výraz: %2").arg(error.text(), expr::excerpt(root.text)),
                    root.text);
    }
}

// Goes depth first through the operands and keeps the order of first appearance: a + b + a yields
// a, then b.
void collectFields(const expr::Node& node, std::vector<int>& fields) {
    if (node.field && std::ranges::count(fields, *node.field) == 0)
        fields.push_back(*node.field);
    for (const auto& operand : node.operands)
        collectFields(*operand, fields);
}

/// A literal, or a number with its sign.
std::optional<Value> constantOf(const expr::Node& node) {
    // A node other than a one-operand sign answers with its own literal, which is unset when it is
    // no constant. So -5 gives the number -5, but -qty gives nothing, as its operand has no
    // literal.
    if (node.literal || node.operands.size() != 1 || (node.symbol != u"-" && node.symbol != u"+"))
        return node.literal;
    const std::optional<Value> number = node.operands[0]->literal;
    if (!number || !number->is(Value::Type::Number))
        return std::nullopt;
    return node.symbol == u"-" ? Value(-number->number()) : *number;
}

}  // namespace

// Lets what reads the row, such as recno(), fail with a clear error when evaluate() was called
// without one.
const Row& expr::requiredRow(const Row* row) {
    if (!row)
        throw Error(kNoTableSelected, "Výraz čte záznam, ale není vybrána žádná tabulka.");
    return *row;
}

Expression::Expression(const QString& text, const Scope& scope) : root_(expr::parse(text, scope)) {}

Expression::Expression(std::shared_ptr<const Node> root) : root_(std::move(root)) {}

Value Expression::evaluate(const Row& row) const {
    return evaluateNamingFaults(*root_, &row);
}

Value Expression::evaluate() const {
    return evaluateNamingFaults(*root_, nullptr);
}

const QString& Expression::text() const {
    return root_->text;
}

std::vector<int> Expression::fieldsRead() const {
    std::vector<int> fields;
    collectFields(*root_, fields);
    return fields;
}

std::optional<int> Expression::plainField() const {
    return root_->field;
}

std::vector<Expression> Expression::terms() const {
    if (!root_->isSum)
        return {*this};
    // A run nests to the left, so a + b + c is (a + b) + c and yields a, b, c. The right operand
    // is taken whole: a + (b + c) yields two terms.
    std::vector<Expression> terms = Expression(root_->operands[0]).terms();
    terms.push_back(Expression(root_->operands[1]));
    return terms;
}

std::optional<FieldComparison> Expression::fieldComparison() const {
    using enum FieldComparison::Kind;
    static constexpr std::pair<QStringView, FieldComparison::Kind> kKinds[] = {
        {u"=", Equal},   {u"<>", NotEqual}, {u"<", Less},       {u"<=", AtMost},
        {u">", Greater}, {u">=", AtLeast},  {u"==", Identical}, {u"$", Contains}};
    const auto found =
        std::ranges::find(kKinds, root_->symbol, &std::pair<QStringView, FieldComparison::Kind>::first);
    if (root_->symbol.isEmpty() || found == std::end(kKinds) || root_->operands.size() != 2)
        return std::nullopt;
    // In "FILTR" $ UPPER(name) the field stands on the right, so the operands swap roles. For the
    // other operators it must stand on the left: 5 < qty gives no comparison.
    const bool contains = found->second == Contains;
    const Node* subject = root_->operands[contains ? 1 : 0].get();
    const std::optional<Value> constant = constantOf(*root_->operands[contains ? 0 : 1]);
    // One upper() around the field is peeled off and remembered in the flag. The constant is
    // returned as written, not in capitals.
    const bool upper = subject->symbol == u"upper" && subject->operands.size() == 1;
    if (upper)
        subject = subject->operands[0].get();
    if (!subject->field || !constant)
        return std::nullopt;
    return FieldComparison{*subject->field, upper, found->second, *constant};
}

}  // namespace dms
