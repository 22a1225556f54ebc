/*
 * Checks, reindexes and packs tables, each in a new session on the caller's engine, so that the
 * caller's own work areas stay out of it. The survey turns errors into a text in its result, while
 * the other two let them through to the caller.
 */
#include "programs/tables/table_upkeep.h"

#include "platform/os/paths.h"

namespace dms {
namespace {

// Paths stay relative to the data root, and dataPath() is applied only for access. The empty
// folder is the root itself.
void surveyFolder(const Context& context, const QString& folder, std::vector<SurveyedTable>& tables) {
    for (const QString& file : context.files().files(context.dataPath(folder), "*.dbf"))
        tables.push_back(surveyTable(context, joinPath(folder, file)));
    for (const QString& subfolder : context.files().folders(context.dataPath(folder)))
        surveyFolder(context, joinPath(folder, subfolder), tables);
}

}  // namespace

std::vector<SurveyedTable> surveyTables(const Context& context) {
    std::vector<SurveyedTable> tables;
    surveyFolder(context, {}, tables);
    return tables;
}

SurveyedTable surveyTable(const Context& context, const QString& path) {
    SurveyedTable table{.path = path};
    try {
        DataSession session(context.session.engine());
        // With deleted rows hidden, the loop would not meet them and `deletedRows` would stay 0.
        session.settings().hideDeleted = false;
        session.open(context.dataPath(path), {.readOnly = true}).forEach([&](const Row& row) {
            row.record();  // a damaged field or memo shows only when it is read
            ++(row.isDeleted() ? table.deletedRows : table.rows);
            context.desktop.keepPainted();
        });
    } catch (const Error& error) {
        // Rows counted before the error stay in the result.
        table.fault = QString(error.text()).replace(error.subject(), fileNameOf(error.subject()));
    }
    return table;
}

void rebuildIndex(const Context& context, const QString& path) {
    DataSession session(context.session.engine());
    Cursor& table = session.open(context.dataPath(path), {.exclusive = true});
    // The tags come from the table's own definition, so one that is missing there is not brought
    // back.
    for (const Tag& tag : table.definition().tags)
        table.addTag(tag);
}

void packTable(const Context& context, const QString& path) {
    DataSession session(context.session.engine());
    session.open(context.dataPath(path), {.exclusive = true}).pack();
}

}  // namespace dms
