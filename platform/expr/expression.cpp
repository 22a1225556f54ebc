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
        if (!error.subject().isEmpty() || std::ranges::count(kOwnFaults, error.number()) == 0)
            throw;
        throw Error(error.number(), QString("%1 Výraz: %2").arg(error.text(), expr::excerpt(root.text)),
                    root.text);
    }
}

void collectFields(const expr::Node& node, std::vector<int>& fields) {
    if (node.field && std::ranges::count(fields, *node.field) == 0)
        fields.push_back(*node.field);
    for (const auto& operand : node.operands)
        collectFields(*operand, fields);
}

}  // namespace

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
    std::vector<Expression> terms = Expression(root_->operands[0]).terms();
    terms.push_back(Expression(root_->operands[1]));
    return terms;
}

}  // namespace dms
