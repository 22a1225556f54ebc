#pragma once

#include "platform/suite/context.h"

// The one typed condition of the filter list and the find bar. What a user typed, or a file held, enters it
// as a value and is never evaluated.
namespace dms {

enum class Comparison {
    Equal,     ///< "=": for a text, begins with
    Contains,  ///< "$"
    Greater,   ///< ">"
    Less,      ///< "<"
    AtLeast,   ///< ">="
    AtMost,    ///< "=<"
    Empty,     ///< "[]"
    NotEmpty,  ///< "X"
    Between,   ///< "<>": both bounds included
};

/// The code that an operator button shows and a file stores.
QString codeOf(Comparison comparison);
std::optional<Comparison> comparisonWithCode(const QString& code);
/// Its entry in a list of operators for a value of that type: the label, a blank and the code.
QString promptOf(Comparison comparison, const Context& context, Value::Type type = Value::Type::Text);
/// What is offered for a text, or for any other type, in the order of the list.
std::vector<Comparison> comparisonsFor(Value::Type type);
/// False for Empty and NotEmpty.
bool needsValue(Comparison comparison);

/// Reads one value of a row.
using RowValue = std::function<Value(const Row&)>;

/// A field of the cursor, named with or without the cursor's alias; nothing for any other text.
std::optional<int> fieldPosition(const Cursor& cursor, const QString& source);
/// Reads a field or, for any other source, compiles it as an expression. So `source` must be the program's
/// own, such as the binding of a column.
RowValue sourceReader(const Context& context, const Cursor& cursor, const QString& source);

/// Texts are compared in capitals. A date-time counts as its date.
struct Condition {
    QString field;  ///< the field or column binding that it is about
    Comparison comparison = Comparison::Equal;
    /// For Contains, pieces between "*" must all be there, or else one of the pieces between "?"; in a part
    /// number (a field with "SJKPOV" in its name) blanks do not count.
    Value value;
    /// Of Between. A text that begins with it counts as equal to it.
    Value upperBound;
    /// Contains looks for the value just as it stands.
    bool literal = false;

    /// Reads what was typed for a field of that type; a range is two values around ";", and a text range
    /// without one has no lower bound. Throws kTypeMismatch for what is no such value.
    static Condition parse(const QString& field, Comparison comparison, const QString& typed,
                           Value::Type type, const Formats& formats = {});

    /// The test of a row, prepared once for a whole scan.
    RowPredicate predicate(RowValue read) const;

    bool operator==(const Condition&) const = default;
};

/// Both leave out empty predicates, and are empty when nothing is left: that is no filter.
RowPredicate allOf(std::vector<RowPredicate> predicates);
RowPredicate anyOf(std::vector<RowPredicate> predicates);

}  // namespace dms
