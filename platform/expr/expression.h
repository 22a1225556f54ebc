#pragma once

#include <QMap>
#include <functional>
#include <memory>
#include <span>

#include "platform/values/formats.h"
#include "platform/values/row.h"

namespace dms {

using ValueSource = std::function<Value()>;
using ExpressionFunction = std::function<Value(std::span<const Value> arguments)>;

/// What the names in an expression may mean. Nothing outside it can be reached.
struct Scope {
    /// Fields of the row that evaluate() is given. They answer to a bare name and to `rowAlias.name`.
    Structure row;
    QString rowAlias;
    /// Asked once, while compiling, for every other name: in small letters and with its points, such as
    /// "sklad.snazev" or "_pageno". An empty answer means that the name is unknown.
    std::function<ValueSource(const QString& name)> variables;
    /// The caller's own functions, by name in small letters, points allowed. They hold over the built-in
    /// ones.
    QMap<QString, ExpressionFunction> functions;
    /// For the functions that turn values into text and back.
    Formats formats;
    /// What DATE(), TIME() and DATETIME() read; the system's clock when empty.
    std::function<QDateTime()> now;
};

/// A condition that compares one field of the row, or its capitals, with a constant: `name = "ABC"`,
/// `UPPER(name) >= "B"`, `"FILTR" $ UPPER(name)`, `qty > 5`, `day >= {^2026-01-01}`.
struct FieldComparison {
    /// As the operators `=`, `<>`, `<`, `<=`, `>`, `>=`, `==` and `$` have it, with the field on the left,
    /// but on the right of `$`.
    enum class Kind { Equal, NotEqual, Less, AtMost, Greater, AtLeast, Identical, Contains };

    int field = 0;
    bool upper = false;
    Kind kind = Kind::Equal;
    Value constant;
};

/// A compiled expression of the one language that index keys, bindings, report fields and import mappings
/// share (docs/expressions.md). It can only read: it assigns nothing, runs no command and touches no file.
/// Copies are cheap.
class Expression {
public:
    /// Throws kSyntaxError or kNameNotFound, with the text and the place of the fault.
    Expression(const QString& text, const Scope& scope);

    /// `row` has the structure of the scope's row. Throws kTypeMismatch, kDivisionByZero and the like.
    Value evaluate(const Row& row) const;
    /// For a scope without a row.
    Value evaluate() const;

    const QString& text() const;
    /// Positions of the fields of the scope's row that it reads, each once.
    std::vector<int> fieldsRead() const;
    /// The field's position when the expression is just one field of the scope's row.
    std::optional<int> plainField() const;
    /// The operands of its outermost run of `+`, left to right; itself when it is no sum. This is how an
    /// index key is matched by its leading fields.
    std::vector<Expression> terms() const;
    /// What the expression is, if it compares one field of the row with a constant.
    std::optional<FieldComparison> fieldComparison() const;

    struct Node;

private:
    explicit Expression(std::shared_ptr<const Node> root);

    std::shared_ptr<const Node> root_;
};

}  // namespace dms
