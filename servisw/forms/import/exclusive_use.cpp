/*
 * Opens an import table exclusively and turns a denied access into a message that names the table.
 */
#include "servisw/forms/import/exclusive_use.h"

namespace dms {

Cursor& openForImportAlone(const Context& context, const QString& table, const QString& alias) {
    try {
        return context.session.open(context.dataPath(table + ".dbf"), {.alias = alias, .exclusive = true});
    } catch (const Error& error) {
        // Other errors pass on unchanged, because the message below would give the wrong cause for
        // them.
        if (error.number() != kAccessDenied)
            throw;
        throw Error(kAccessDenied,
                    QString("Tabulku %1 nelze otevřít výhradně; nejspíš s ní pracuje jiný uživatel. "
                            "Žádná data nebyla změněna.")
                        .arg(table),
                    error.subject());
    }
}

}  // namespace dms
