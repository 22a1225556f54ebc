#pragma once

#include "platform/expr/node.h"
#include "platform/expr/operators.h"

namespace dms::expr {

/// What a compiled expression keeps of its scope.
struct Environment {
    Formats formats;
    std::function<QDateTime()> now;
};

/// The evaluated arguments of a built-in function. Reading one as another type throws kTypeMismatch.
struct Arguments {
    std::span<const Value> values;
    const Environment& environment;

    const Value& operator[](size_t index) const { return values[index]; }
    bool has(size_t index) const { return index < values.size(); }
    const Formats& formats() const { return environment.formats; }

    // An argument that was left out reads as `absent`.
    QString text(size_t index, const QString& absent = {}) const {
        return has(index) ? textOf(values[index]) : absent;
    }
    int integer(size_t index, int absent = 0) const { return has(index) ? number(index).toInt() : absent; }
    Decimal number(size_t index) const { return values[index].number(); }
    QDate date(size_t index) const { return values[index].date(); }
};

/// A built-in function. It has either `apply` or `lazy`.
struct Function {
    enum class Nulls { GiveNull, ArePassed };
    static constexpr int kMany = 255;

    QStringView name;
    int fewest;  ///< arguments
    int most;
    Value (*apply)(const Arguments& arguments) = nullptr;
    Nulls nulls = Nulls::GiveNull;
    /// For a function that evaluates only some of its operands, or reads the row.
    Value (*lazy)(const Node& node, const Row* row) = nullptr;
};

std::span<const Function> textFunctions();
std::span<const Function> numberFunctions();
std::span<const Function> dateFunctions();
std::span<const Function> generalFunctions();

/// By its name in small letters, or by the first four or more of them. Null when there is none.
const Function* findFunction(QStringView name);

Node::Computation computationOf(const Function& function, std::shared_ptr<const Environment> environment);
Node::Computation computationOf(ExpressionFunction function);

}  // namespace dms::expr
