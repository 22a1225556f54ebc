/*
 * The desk holds the rows of one import kind in a temporary table and keeps its mapping open
 * beside them. crea_curs() must come first: it replaces the table, resets the row count and opens
 * the mapping. Each load then runs between beginLoad(), which removes rows that do not count, and
 * endLoad(), which lets the rows of a full load count. settledRows_ is the border between the two
 * sorts of rows.
 */
#include "servisw/forms/import/import_desk.h"

#include <QRandomGenerator>

#include "platform/os/paths.h"
#include "servisw/forms/import/loading/spreadsheet_loader.h"
#include "servisw/forms/import/loading/table_loader.h"
#include "servisw/forms/import/sources/mapping.h"

namespace dms {
namespace {

// Returns its argument so that the constructor can apply the settings in the initializer list,
// before `sources` is built.
const Context& withImportSettings(const Context& context) {
    SessionSettings& settings = context.session.settings();
    settings.hideDeleted = true;
    settings.formats.dates = Formats::Dates::German;
    settings.formats.century = true;
    return context;
}

QString rowsFolderOf(const Context& context) {
    return context.goQV ? context.goQV->cfl_temproot : joinPath(context.userFolder(), "temp");
}

/// The rows of desks that a kill cut short. A table that another desk still has open is left to it.
void removeLeftRows(const Context& context) {
    const QString folder = rowsFolderOf(context);
    if (!context.files().isFolder(folder))
        return;
    for (const QString& name : context.files().files(folder, "imp????????_??_tmp.dbf")) {
        try {
            removeTable(context.files(), joinPath(folder, name));
        } catch (const Error&) {
            continue;  // in use
        }
    }
}

/// A name of its own for each desk, as several may work in one temporary folder.
QString rowsFileOf(const Context& context, const ImportKind& kind) {
    const QString folder = rowsFolderOf(context);
    context.files().makeFolder(folder);
    for (;;) {
        // The random number is written as eight hexadecimal digits, padded with zeros: 0x1a2b
        // gives "imp00001a2b_" and then the cursor name. removeLeftRows() looks for names of this
        // length, so change both together.
        const QString path =
            joinPath(folder, QString("imp%1_%2.dbf")
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'))
                                 .arg(kind.cursorName()));
        if (!context.files().isFile(path))
            return path;
    }
}

}  // namespace

ImportDesk::ImportDesk(Context& context) : sources(withImportSettings(context)), context_(context) {
    removeLeftRows(context);
}

ImportDesk::~ImportDesk() {
    // An exception that left the destructor would end the program.
    try {
        dropRowsFile();
    } catch (const Error& error) {
        qWarning("%s", error.what());  // a file left among the temporary ones harms nobody
    }
}

void ImportDesk::dropRowsFile() {
    if (rowsFile_.isEmpty())
        return;
    context_.session.close(kind_->cursorName());
    // rowsFile_ is emptied before the removal starts, so a failed removal is not tried again by
    // the destructor.
    removeTable(context_.files(), std::exchange(rowsFile_, {}));
}

void ImportDesk::crea_curs(ImportKind::Id id) {
    const ImportKind& chosen = importKind(id);
    // Must run before kind_ changes, because it closes the cursor under the old kind's name.
    dropRowsFile();
    // A kind without fields has no file, so dropRowsFile() leaves its cursor open; choosing that
    // kind again needs this close.
    context_.session.close(chosen.cursorName());
    kind_ = &chosen;
    if (chosen.fields.empty()) {
        context_.session.createCursor(chosen.cursorName(), {});  // positions, which load nothing
    } else {
        rowsFile_ = rowsFileOf(context_, chosen);
        context_.session.createTable(rowsFile_, {chosen.structure()},
                                     {.alias = chosen.cursorName(), .exclusive = true});
    }
    settledRows_ = 0;
    mappingFault_.clear();
    try {
        openMapping(context_.session, chosen, sources.folder());
    } catch (const Error& error) {
        // No reason to refuse the form: it is where the user names a better folder.
        mappingFault_ = error.text();
        openUnsavedMapping(context_.session, chosen);
    }
}

LoadCount ImportDesk::loadTable(bool trial, ImportProgress& progress) {
    const LoadCount count = loadSourceTable(context_, beginLoad(trial), progress);
    endLoad(trial);
    return count;
}

std::optional<LoadCount> ImportDesk::loadWorkbook(bool trial, ImportProgress& progress) {
    const std::optional<LoadCount> count = loadSpreadsheet(context_, beginLoad(trial), progress);
    endLoad(trial);
    return count;
}

LoadRequest ImportDesk::beginLoad(bool trial) {
    Cursor& loaded = rows();
    if (settledRows_ == 0) {
        loaded.clear();
    } else if (loaded.recordCount() > settledRows_) {
        // With 100 settled rows and 30 from a trial, rows 101 to 130 are removed. Packing then
        // takes them out of the table, so the count is 100 again.
        for (RecordNumber row = settledRows_ + 1; loaded.goTo(row); ++row)
            loaded.remove();
        loaded.pack();
        settledRows_ = loaded.recordCount();
    }
    return {kind(), sources.sourcePath(kind()), sources.startRow(kind()), trial, sources.unmarkedCodePage()};
}

void ImportDesk::endLoad(bool trial) {
    // A load that throws never gets here, so its rows stay beyond the border and the next load
    // removes them.
    if (!trial)
        settledRows_ = rows().recordCount();
}

}  // namespace dms
