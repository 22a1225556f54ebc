#include "servisw/forms/import/import_desk.h"

#include "servisw/forms/import/loading/spreadsheet_loader.h"
#include "servisw/forms/import/loading/table_loader.h"
#include "servisw/forms/import/sources/mapping.h"

namespace dms {
namespace {

const Context& withImportSettings(const Context& context) {
    SessionSettings& settings = context.session.settings();
    settings.hideDeleted = true;
    settings.formats.dates = Formats::Dates::German;
    settings.formats.century = true;
    return context;
}

}  // namespace

ImportDesk::ImportDesk(Context& context) : sources(withImportSettings(context)), context_(context) {}

void ImportDesk::crea_curs(ImportKind::Id id) {
    const ImportKind& chosen = importKind(id);
    context_.session.createCursor(chosen.cursorName(), chosen.structure());
    kind_ = &chosen;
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

void ImportDesk::loadTable(bool trial, ImportProgress& progress) {
    loadSourceTable(context_, beginLoad(trial), progress);
    endLoad(trial);
}

bool ImportDesk::loadWorkbook(bool trial, ImportProgress& progress) {
    const bool found = loadSpreadsheet(context_, beginLoad(trial), progress);
    endLoad(trial);
    return found;
}

LoadRequest ImportDesk::beginLoad(bool trial) {
    Cursor& loaded = rows();
    if (settledRows_ == 0) {
        loaded.clear();
    } else if (loaded.recordCount() > settledRows_) {
        for (RecordNumber row = settledRows_ + 1; loaded.goTo(row); ++row)
            loaded.remove();
        loaded.pack();
        settledRows_ = loaded.recordCount();
    }
    return {kind(), sources.sourcePath(kind()), sources.startRow(kind()), trial, sources.unmarkedCodePage()};
}

void ImportDesk::endLoad(bool trial) {
    if (!trial)
        settledRows_ = rows().recordCount();
}

}  // namespace dms
