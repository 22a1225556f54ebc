/*
 * Stores, renames and deletes report settings in a shared table and repeats each change in the
 * caller's open list. Saving goes through findNamesake() and replaceRow() inside a transaction,
 * while renaming and deleting share changeRow() and differ in the change they hand to it. The
 * table is changed first and the list after it, so an error on the way leaves the list as it was.
 */
#include "servisw/forms/report_settings/saved_settings.h"

#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/tables/transaction.h"
#include "platform/values/code_page.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr char kTableAlias[] = "SESTAVY";

void provide(const Context& context, const QString& path, const Structure& structure) {
    // An existing file is left alone, whatever its structure.
    if (context.files().isFile(path))
        return;
    context.files().makeFolder(folderOf(path));
    // The table is created in a session of its own, so the caller's work areas are not touched.
    DataSession own(context.session.engine());
    own.createTable(path, {structure});
}

/// Whether the field holds the name as it would be stored: cut to its width, in its code page.
bool holdsName(const Row& row, const char* field, const QString& name) {
    // For sest_jmeno, which is 40 wide, a name of 45 characters is compared by its first 40.
    // Without the cut, a long name would not be found again after it was stored.
    return trim(row.text(field)) == trim(decode(encode(name.left(row.structure()[field].width))));
}

/// Moves to the setting that `saved` would replace.
bool findNamesake(Cursor& table, const Record& saved) {
    return table.locate([&](const Row& row) {
        return !row.isDeleted() && row.value("uzi_id") == saved.value("uzi_id") &&
               row.value("id_sestava") == saved.value("id_sestava") &&
               holdsName(row, "sest_jmeno", saved.text("sest_jmeno"));
    });
}

void replaceRow(Cursor& table, const Record& saved) {
    // The search leaves the table on the row that it found, and that is the row removed here.
    if (findNamesake(table, saved))
        table.remove();
    table.insert(table.matching(saved));
}

}  // namespace

Structure SavedSettings::structure() {
    return Structure::parse(
        "id_sestava I, sest_nazev C(20), sest_jmeno C(40), sest_odkud N(1), sest_od C(10), sest_kod M, "
        "uzi_id I, uzi_jmeno C(55)");
}

QString SavedSettings::tablePath() const {
    return joinPath(context_.application().cfn_data, "Free\\Sestavy.dbf");
}

void SavedSettings::provideTable() const {
    provide(context_, tablePath(), structure());
}

void SavedSettings::provideUsersTable() const {
    provide(context_, joinPath(context_.configuration().uzi_sloncc, "SSestavy.dbf"),
            Structure::parse(
                "id_sestava I, sest_nazev C(20), sest_jmeno C(40), sest_kod M, uzi_id I, uzi_jmeno C(55)"));
}

SavedSettings::Outcome SavedSettings::save(const SavedSetting& setting,
                                           const std::function<bool()>& mayReplace) const {
    DataSession& session = context_.session;
    const KeepSelection selection(session);
    OpenTables tables(session);
    Cursor* table = session.find(kTableAlias);
    try {
        // A table that the session already has open under this alias is used instead of being
        // opened again.
        table = &tables.own(table ? *table : session.open(tablePath(), {.alias = kTableAlias}));
    } catch (const Error& error) {
        context_.log(error);
        return Outcome::CannotOpen;
    }

    const Record saved = rowOf(setting);
    // The question is put only when there is a row to replace, and before the transaction starts,
    // so none stays open while the user thinks.
    if (findNamesake(*table, saved) && !mayReplace())
        return Outcome::Declined;
    Transaction transaction(session);  // the earlier setting goes only together with the new one's coming
    replaceRow(*table, saved);
    table->commit(Rows::All);
    transaction.commit();

    // The list follows only after the commit, so it does not show a setting that the table failed
    // to take.
    if (Cursor* list = session.find(kListAlias))
        replaceRow(*list, saved);
    return Outcome::Done;
}

SavedSettings::Outcome SavedSettings::rename(const SavedSetting& setting, const QString& newName) const {
    return changeRow(setting, false, [&](Cursor& row) { row.set("sest_jmeno", newName); });
}

SavedSettings::Outcome SavedSettings::remove(const SavedSetting& setting) const {
    return changeRow(setting, true, [](Cursor& row) { row.remove(); });
}

// The user's id and name come from the current configuration and not from the setting, so a
// setting saved again belongs to whoever saves it.
Record SavedSettings::rowOf(const SavedSetting& setting) const {
    const HostConfiguration& user = context_.configuration();
    return {{"id_sestava", setting.reportId},
            {"sest_nazev", setting.reportName},
            {"sest_jmeno", setting.name},
            {"sest_odkud", setting.kind},
            {"sest_od", context_.text(setting.kind == SavedSetting::kCommon ? "106452" : "1061836")},
            {"sest_kod", setting.state},
            {"uzi_id", user.uzi_id},
            {"uzi_jmeno", user.uzi_jmeno}};
}

// Finds one row and applies `change` to it, then to the current row of the caller's list. `change`
// therefore runs up to twice and must act on nothing but the row its cursor stands on. With
// `packs` the table is opened exclusively; renaming opens it shared.
SavedSettings::Outcome SavedSettings::changeRow(const SavedSetting& setting, bool packs,
                                                const std::function<void(Cursor&)>& change) const {
    DataSession& session = context_.session;
    const KeepSelection selection(session);
    session.close(kTableAlias);
    if (!context_.files().isFile(tablePath()))
        return Outcome::NoTable;

    OpenTables tables(session);
    Cursor* table = nullptr;
    try {
        table = &tables.use(tablePath(), {.alias = "xSestavy", .exclusive = packs});
    } catch (const Error& error) {
        // Denied access is an expected outcome that the caller can report; other errors go on to
        // the caller.
        if (error.number() != kAccessDenied)
            throw;
        context_.log(error);
        return Outcome::CannotOpen;
    }
    // Names are compared as stored, but the state must be equal as a whole. The first row that
    // fits is taken.
    const bool found = table->locate([&](const Row& row) {
        return !row.isDeleted() && holdsName(row, "sest_jmeno", setting.name) &&
               holdsName(row, "sest_nazev", setting.reportName) &&
               row.value("sest_kod") == Value(setting.state);
    });
    if (!found)
        return Outcome::NotFound;

    change(*table);
    table->flush();
    // At its end the list has no current row to change.
    if (Cursor* list = session.find(kListAlias); list && !list->atEnd())
        change(*list);
    // Packing comes last, as it takes out the rows marked as deleted and thereby renumbers the
    // rest.
    if (packs)
        table->pack();
    return Outcome::Done;
}

}  // namespace dms
