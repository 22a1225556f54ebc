/*
 * Looks up built-in functions by name and turns them, or functions supplied by the caller, into
 * computations that a node runs at each evaluation. Usually the operands are evaluated from left
 * to right against the same row and handed over as a span; a lazy function gets the node itself
 * and decides what to evaluate.
 */
#include "platform/expr/functions/functions.h"

#include <QVarLengthArray>
#include <algorithm>

namespace dms::expr {
namespace {

constexpr qsizetype kShortestAbbreviation = 4;

using Values = QVarLengthArray<Value, 4>;

void evaluateOperands(const Node& node, const Row* row, Values& values) {
    for (const auto& operand : node.operands)
        values.push_back(operand->evaluate(row));
}

}  // namespace

const Function* findFunction(QStringView name) {
    const Function* abbreviated = nullptr;
    for (const auto group : {textFunctions(), numberFunctions(), dateFunctions(), generalFunctions()}) {
        for (const Function& function : group) {
            // An exact name wins over an abbreviation met earlier, so the search goes on after the
            // first abbreviated match.
            if (function.name == name)
                return &function;
            if (!abbreviated && name.size() >= kShortestAbbreviation && function.name.startsWith(name))
                abbreviated = &function;
        }
    }
    return abbreviated;
}

Node::Computation computationOf(const Function& function, std::shared_ptr<const Environment> environment) {
    if (function.lazy)
        return function.lazy;
    // The function is held by reference and must outlive the computation, as the constexpr tables
    // do. The environment is shared and lives as long as the computation.
    return [&function, environment = std::move(environment)](const Node& node, const Row* row) {
        Values values;
        evaluateOperands(node, row, values);
        // Tested after all operands were evaluated, so an error in a later operand shows even when
        // an earlier one is null.
        if (function.nulls == Function::Nulls::GiveNull && std::ranges::any_of(values, &Value::isNull))
            return Value();
        return function.apply({{values.cbegin(), values.cend()}, *environment});
    };
}

// Nulls are passed on as they are; the caller's function has to deal with them.
Node::Computation computationOf(ExpressionFunction function) {
    return [function = std::move(function)](const Node& node, const Row* row) {
        Values values;
        evaluateOperands(node, row, values);
        return function({values.cbegin(), values.cend()});
    };
}

}  // namespace dms::expr
