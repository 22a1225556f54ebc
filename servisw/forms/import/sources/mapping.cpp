/*
 * Opens or creates the mapping table of one import kind and completes it. Both entry points end in
 * load_curs(), which appends a row without a source column for each import field not yet listed.
 * Rows already there stay as they are, and with them the columns chosen earlier.
 */
#include "servisw/forms/import/sources/mapping.h"

#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/values/error.h"

namespace dms {
namespace {

Structure mappingFields() {
    return Structure::parse("cfield C(20), cname C(30), ccolumn C(30)");
}

/// Appends the import fields that the mapping lacks.
void load_curs(Cursor& mapping, const ImportKind& kind) {
    const auto isListed = [&](const ImportField& field) { return mapping.find({{"cfield", field.name}}); };
    // A complete table is never locked. Under the lock each field is looked up again, since
    // another user may have appended it in the meantime.
    if (!std::ranges::all_of(kind.fields, isListed)) {
        const ReleaseLocks locks(mapping);
        mapping.lockTable();  // or two users would both append them
        for (const ImportField& field : kind.fields) {
            if (!isListed(field))
                mapping.insert({{"cfield", field.name}, {"cname", field.caption}});
        }
    }
    mapping.first();
}

}  // namespace

void openMapping(DataSession& session, const ImportKind& kind, const QString& folder) {
    const QString path = joinPath(folder, kind.cursorName() + ".dbf");
    const OpenOptions options{.alias = kMappingAlias};
    session.close(kMappingAlias);
    // Checked after the close, so that this failure leaves no POPIS open either.
    if (!folder.isEmpty() && !session.files().isFolder(folder))
        throw Error(kInvalidPath, QString("Složka %1 neexistuje.").arg(folder), folder);
    try {
        load_curs(session.files().isFile(path) ? session.open(path, options)
                                               : session.createTable(path, {mappingFields()}, options),
                  kind);
    } catch (...) {
        // The table may be open already when load_curs() fails, for example at the lock.
        session.close(kMappingAlias);
        throw;
    }
}

void openUnsavedMapping(DataSession& session, const ImportKind& kind) {
    load_curs(session.createCursor(kMappingAlias, mappingFields()), kind);
}

}  // namespace dms
