/*
 * Brings the module's tables up to date once for each version. aktualizuj_naplne() compares a
 * version file with the running version; on a difference it checks the table structures, reads the
 * shipped fluids, merges them and writes the version file last. Failures before the merge leave
 * their text in cErrorMessage, which refuse() shows.
 */
#include "Didir214/module/didir214.h"

#include <set>

#include "Didir214/module/messages.h"
#include "Didir214/module/module_tables.h"
#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/tables/transaction.h"

namespace dms {
namespace {

constexpr auto kVersionFile = "043\\Service\\ProhlObjCis214.log";
constexpr auto kOlderSettings = "Servis\\Free\\NastProh.dbf";

/// Leaves exactly the shipped order numbers live. A row that is there already keeps what the workshop wrote.
void mergeShippedFluids(Cursor& fluids, const std::vector<Record>& shippedList) {
    const KeepSettings settings(fluids.session());
    // Deleted rows must be visible here: find() has to meet a deleted order number so that it is
    // recalled instead of inserted a second time.
    fluids.session().settings().hideDeleted = false;

    // Declared before the transaction and therefore destroyed after it, so the locks last until
    // the transaction has ended.
    const ReleaseLocks locks(fluids);
    Transaction transaction(fluids.session());
    fluids.lockTable();  // two workstations may start the new version at the same moment
    std::set<RecordNumber> shipped;
    for (const Record& fluid : shippedList) {
        if (!fluids.find({{"objcis", fluid.value("objcis")}}, "objcis"))
            fluids.insert(fluid);
        else if (fluids.isDeleted())
            fluids.recall();
        // In each of the three cases the cursor now stands on the fluid's own row. Example: A and
        // B are shipped, the table holds a deleted B and a live C. A is inserted, B is recalled,
        // and the next loop removes C.
        shipped.insert(fluids.recordNumber());
    }
    for (const RecordNumber row : fluids.recordNumbers()) {
        if (!shipped.contains(row) && fluids.goTo(row) && !fluids.isDeleted())
            fluids.remove();
    }
    transaction.commit();
}

}  // namespace

bool Didir214::aktualizuj_naplne() {
    FileSystem& files = context_.files();
    const QString versionFile = joinPath(context_.configuration().cfn_systemroot, kVersionFile);
    files.makeFolder(folderOf(versionFile));
    // Any difference counts, also a lower version, and so does a missing file.
    if (files.isFile(versionFile) && files.readAll(versionFile) == version_.toUtf8())
        return true;
    if (!check_tables())
        return refuse();

    OpenTables tables(context_.session);
    std::vector<Record> shippedList;
    try {
        shippedList = shippedFluids();
        tables.use(context_.dataPath(moduleTablePath(kFluidsTable)));
    } catch (const Error& error) {
        cErrorMessage = error.text();
        return refuse();
    }
    mergeShippedFluids(context_.session.cursor(kFluidsTable), shippedList);
    // Written only after the merge has been committed. A run that stops earlier leaves the old
    // content, and the next start tries again.
    files.writeAll(versionFile, version_.toUtf8());
    return true;
}

bool Didir214::check_tables() {
    try {
        const auto tool = context_.siblings.createDataTools(context_);
        if (!tool)
            throw Error(kFileNotFound, "Nástroj pro kontrolu tabulek (Comm_000.exe) není nainstalován.");
        if (!check_table(*tool, kFluidsTable) || !check_table(*tool, kSettingsTable))
            return false;
        // Comes after both checks, because the older settings are copied into the new structure.
        // When the first table fails, the second is not checked.
        seedSettings();
        return true;
    } catch (const Error& error) {
        zapis_error(error, "check_tables");
        return false;
    }
}

bool Didir214::check_table(comm_datatools& toDT, const QString& tcAlias) {
    try {
        const TableTemplate model = builtInTemplate(tcAlias);
        const QString copy = joinPath(context_.configuration().cfl_temproot, model.fileName);
        // The session is a temporary that ends with this statement, before the tool is given the
        // file.
        DataSession(context_.session.engine()).createTable(copy, model.definition);
        if (toDT._check_free_table_structure(moduleTablePath(tcAlias), copy))
            return true;
        cErrorMessage = toDT.cErrorMessage;
    } catch (const Error& error) {
        zapis_error(error, "check_table");
    }
    return false;
}

QString Didir214::zapis_error(const Error& toError, const QString& procedure) {
    if (toError.number() == kAborted && toError.text().isEmpty())
        return {};

    const QString where = "Didir214." + procedure;
    const QString text = conflictText(context_, toError, where);
    context_.log(toError, where);
    // check_table() may already have left the cause here, and a later error must not replace it.
    if (cErrorMessage.isEmpty())
        cErrorMessage = text;
    if (context_.configuration().lDevMode)
        context_.desktop.show({.text = text});
    return text;
}

void Didir214::seedSettings() {
    OpenTables tables(context_.session);
    Cursor& settings = tables.use(context_.dataPath(moduleTablePath(kSettingsTable)));
    const QString older = context_.dataPath(kOlderSettings);
    // Settings that exist are never overwritten, and an installation without the older file simply
    // starts with an empty table.
    if (settings.recordCount() > 0 || !context_.files().isFile(older))
        return;
    // A session of its own, which ends with this function, keeps the older table out of the
    // module's session.
    DataSession apart(context_.session.engine());
    settings.appendFrom(apart.open(older, {.readOnly = true}));
}

bool Didir214::refuse() const {
    context_.desktop.show({.text = cErrorMessage, .title = "Nelze pokračovat", .icon = Icon::Warning});
    return false;
}

}  // namespace dms
