#pragma once

#include "servisw/forms/import/loading/mapped_rows.h"
#include "servisw/forms/import/progress.h"
#include "servisw/forms/import/sources/source_definitions.h"

namespace dms {

/// The work in hand: the current source and kind, the kind's mapping and the rows loaded so far. All of it is
/// open in the context's session, which should be a private one.
class ImportDesk {
public:
    /// Makes the session's settings and opens the source definitions. A kind must be chosen next.
    explicit ImportDesk(Context& context);
    /// Removes the file of the import cursor.
    ~ImportDesk();
    ImportDesk(const ImportDesk&) = delete;
    ImportDesk& operator=(const ImportDesk&) = delete;

    SourceDefinitions sources;

    /// Chooses a kind: makes its import cursor anew and opens its mapping in the current source's folder.
    void crea_curs(ImportKind::Id id);
    const ImportKind& kind() const { return *kind_; }
    /// The import cursor: a table of its own among the temporary files, so that a source of any size is
    /// loaded and transferred with the same memory.
    Cursor& rows() const { return context_.session.cursor(kind_->cursorName()); }
    /// Why the mapping is held in memory only; empty when it is stored.
    const QString& mappingFault() const { return mappingFault_; }

    // Loads add to the rows of earlier full loads. The rows of a trial or of a failed load stay to be looked
    // at, but give way to the next load, which would only repeat them.

    LoadCount loadTable(bool trial, ImportProgress& progress);
    /// See loadSpreadsheet(). Nothing when the sheet has no block of rows.
    std::optional<LoadCount> loadWorkbook(bool trial, ImportProgress& progress);

private:
    LoadRequest beginLoad(bool trial);
    void endLoad(bool trial);
    void dropRowsFile();

    Context& context_;
    const ImportKind* kind_ = &importKind(ImportKind::kStockCards);
    QString mappingFault_;
    QString rowsFile_;     ///< of the import cursor
    int settledRows_ = 0;  ///< the leading rows of the import cursor, which full loads have brought
};

}  // namespace dms
