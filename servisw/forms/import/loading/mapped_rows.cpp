/*
 * Turns the open mapping into a list of columns and fills the import cursor row by row. The
 * constructor pairs each mapping row that names a source column with a place in the cursor and a
 * converter suited to the target field. append() runs the caller's values through these
 * converters, checks the key and inserts the row within a bulk transaction, which begins with the
 * first row kept. finish() commits it, and the destructor does so for a load that broke off.
 */
#include "servisw/forms/import/loading/mapped_rows.h"

#include <QScopeGuard>

#include "platform/values/text.h"
#include "servisw/forms/import/sources/mapping.h"

namespace dms {
namespace {

/// Under the data root when the file lies there, else as the user named it.
QString shownPath(const Context& context, const QString& path) {
    if (!context.goQV)
        return path;
    // With the slash, a folder "data2" beside "data" does not count as lying under it.
    const QString root = context.files().resolve(context.goQV->cfn_dataroot) + u'/';
    const QString file = context.files().resolve(path);
    return file.startsWith(root, Qt::CaseInsensitive) ? QString(file.mid(root.size())).replace(u'/', u'\\')
                                                      : path;
}

}  // namespace

MappedRows::MappedRows(const Context& context, const LoadRequest& request, const TargetOf& targetOf)
    : rows_(context.session.cursor(request.kind.cursorName())),
      path_(shownPath(context, request.path)),
      key_(rows_.structure().find(request.kind.keyField)) {
    const Structure& imported = rows_.structure();
    // A field that no mapping row fills keeps this empty value in every row, since append()
    // overwrites only the mapped places.
    for (const Field& field : imported)
        values_.push_back(Value::emptyOf(field.valueType()));

    context.session.cursor(kMappingAlias).forEach([&](const Row& mapping) {
        const QString source = trim(mapping.text("ccolumn"));
        const std::optional<int> position = imported.find(mapping.text("cfield"));
        if (source.isEmpty() || !position)
            return;
        // The place in the cursor serves as the index here, so the cursor must have its fields in
        // the order of the kind's list.
        const ImportField& field = request.kind.fields[*position];
        const Structure& target = targetOf(field);
        const Field* targetField = target.has(field.targetField) ? &target[field.targetField] : nullptr;
        columns_.push_back({columnCount(), source, trim(field.caption), *position,
                            ImportConversion(imported[*position], targetField)});
    });
}

MappedRows::~MappedRows() {
    try {
        // Does nothing after the caller's own finish(), which leaves no batch behind.
        finish();
    } catch (const Error& error) {
        qWarning("%s", error.what());  // the load is failing already, and its rows are only for looking at
    }
}

bool MappedRows::append(int sourceRow, const std::function<Value(const Column&)>& read) {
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
    // Tested after the conversion, so a key that became empty there counts as missing too. If no
    // mapping row fills the key field, every row is passed over.
    if (key_ && trim(values_[*key_].text()).isEmpty()) {
        ++count_.withoutKey;
        return false;
    }
    if (!batch_)
        batch_.emplace(rows_.session(), Transaction::Kind::Bulk);
    rows_.insertRow(values_);
    ++count_.loaded;
    return true;
}

void MappedRows::finish() {
    if (batch_) {
        Transaction& batch = *batch_;
        // Drops the transaction even when commit() throws, so that the destructor does not try the
        // same commit again.
        const auto ended = qScopeGuard([this] { batch_.reset(); });
        batch.commit();
    }
}

}  // namespace dms
