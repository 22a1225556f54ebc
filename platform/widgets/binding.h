#pragma once

#include "platform/suite/context.h"

namespace dms {

/// A source that is nothing but a field: "alias.field" or "field".
struct FieldPath {
    QString alias;
    QString field;

    static std::optional<FieldPath> parse(const QString& source);
};

/// Where a control's value lives. Copies are cheap. A binding names its cursor by alias and finds it anew at
/// each use, so it survives the cursor's being closed and made again.
class Binding {
public:
    /// Not bound: the control keeps its value itself.
    Binding() = default;
    /// "alias.field", a field of the selected cursor (in a grid: of the grid's), or a read-only expression.
    Binding(const QString& source);
    Binding(const char* source) : Binding(QString(source)) {}
    /// A value of the program's own; read-only without `write`.
    Binding(std::function<Value()> read, std::function<void(const Value&)> write = {});

    bool isBound() const;
    /// The text that it was made from; empty for the other kinds.
    const QString& source() const { return source_; }
    /// The cursor, when the source is a plain field and that cursor is open.
    Cursor* cursor(const Context& context) const;
    /// The field, when the source is a plain field of an open cursor.
    const Field* field(const Context& context) const;
    /// False for an expression, a read-only cursor, and a cursor without a current row.
    bool isWritable(const Context& context) const;

    /// Null while its cursor is not open.
    Value read(const Context& context) const;
    void write(const Context& context, const Value& value) const;

private:
    QString source_;
    std::optional<FieldPath> path_;
    std::function<Value()> read_;
    std::function<void(const Value&)> write_;
};

}  // namespace dms
