#include "platform/widgets/binding.h"

#include <QRegularExpression>

namespace dms {

std::optional<FieldPath> FieldPath::parse(const QString& source) {
    static const QRegularExpression kPath(R"(^\s*(?:([A-Za-z_]\w*)\.)?([A-Za-z_]\w*)\s*$)");
    const auto match = kPath.match(source);
    if (!match.hasMatch())
        return std::nullopt;
    return FieldPath{match.captured(1), match.captured(2)};
}

Binding::Binding(const QString& source) : source_(source.trimmed()), path_(FieldPath::parse(source)) {}

Binding::Binding(std::function<Value()> read, std::function<void(const Value&)> write)
    : read_(std::move(read)), write_(std::move(write)) {}

bool Binding::isBound() const {
    return read_ || !source_.isEmpty();
}

Cursor* Binding::cursor(const Context& context) const {
    if (!path_)
        return nullptr;
    return path_->alias.isEmpty() ? context.session.selected() : context.session.find(path_->alias);
}

const Field* Binding::field(const Context& context) const {
    const Cursor* table = cursor(context);
    return table && table->structure().has(path_->field) ? &table->structure()[path_->field] : nullptr;
}

bool Binding::isWritable(const Context& context) const {
    if (!field(context))
        return write_ != nullptr;
    const Cursor& table = *cursor(context);
    return !table.isReadOnly() && !table.atEnd();
}

Value Binding::read(const Context& context) const {
    if (read_)
        return read_();
    if (path_) {
        const Cursor* table = cursor(context);
        return table ? table->value(path_->field) : Value();
    }
    if (source_.isEmpty())
        return {};
    const Cursor* row = context.session.selected();
    const Expression expression(source_, context.scope(row));
    return row ? expression.evaluate(*row) : expression.evaluate();
}

void Binding::write(const Context& context, const Value& value) const {
    if (write_)
        write_(value);
    else if (Cursor* table = cursor(context))
        table->set(path_->field, value);
    else if (isBound())
        throw Error(kReadOnly, QString("Údaj %1 nelze měnit.").arg(source_).simplified(), source_);
}

}  // namespace dms
