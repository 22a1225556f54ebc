#include "servisw/forms/import/loading/mapped_rows.h"

#include "platform/values/text.h"
#include "servisw/forms/import/sources/mapping.h"

namespace dms {

MappedRows::MappedRows(const Context& context, const LoadRequest& request, const TargetOf& targetOf)
    : rows_(context.session.cursor(request.kind.cursorName())), path_(context.files().resolve(request.path)) {
    const Structure& imported = rows_.structure();
    for (const Field& field : imported)
        values_.push_back(Value::emptyOf(field.valueType()));

    context.session.cursor(kMappingAlias).forEach([&](const Row& mapping) {
        const QString source = trim(mapping.text("ccolumn"));
        const std::optional<int> position = imported.find(mapping.text("cfield"));
        if (source.isEmpty() || !position)
            return;
        const ImportField& field = request.kind.fields[*position];
        const Structure& target = targetOf(field);
        const Field* targetField = target.has(field.targetField) ? &target[field.targetField] : nullptr;
        columns_.push_back({columnCount(), source, trim(field.caption), *position,
                            ImportConversion(imported[*position], targetField)});
    });
}

void MappedRows::append(int sourceRow, const std::function<Value(const Column&)>& read) {
    for (const Column& column : columns_) {
        try {
            values_[column.position] = column.convert(read(column));
        } catch (const Error& error) {
            throw Error(
                error.number(),
                QString("Soubor %1, řádek %2, sloupec „%3“ (položka %4):\n%5")
                    .arg(path_, QString::number(sourceRow), column.source, column.caption, error.text()),
                path_);
        }
    }
    rows_.insertRow(values_);
}

}  // namespace dms
