/*
 * Fills the gaps in the host's configuration so that a mail can be sent from it, and undoes the
 * temporary changes afterwards. whileHostServesMail drives this: it raises the data root where
 * needed, has the absent members added and runs the caller's action. Adding them can lead to a new
 * system folder with a small database, which is built under a draft name and renamed once it is
 * complete. Members that are already set are kept, so a second call finds little to do.
 */
#include "kvu_libs/forms/send/mail_host.h"

#include <QScopeGuard>

#include "platform/os/paths.h"

namespace dms {
namespace {

constexpr auto kFirmFields =
    "f_id I, f_nazev C(64), f_akz N(1), f_hlavni N(1), f_aproid I, f_aposid I, f_aregid I, f_hkoid I, "
    "f_hucid I NULL, f_pf I NULL, f_ico C(10) NULL, f_dic C(14), f_registr C(40), f_platdph N(1), "
    "f_zuzi_id I, f_zz T, f_muzi_id I NULL, f_mz T NULL, uzi_id I, z_id I NULL, f_fic C(14) NULL, "
    "f_misto C(80)";
constexpr auto kContactPersonFields =
    "fk_id I, f_id I, fk_akz N(1), fk_jmeno1 C(30), fk_jmeno2 C(30), fk_prijmeni C(30), fk_titul1 C(12), "
    "fk_titul2 C(12), fk_funkce C(30) NULL, fk_zuzi_id I NULL, fk_zz T NULL, fk_muzi_id I, "
    "f_registr C(40), f_platdph N(1), f_zuzi_id I, f_zz T, f_muzi_id I NULL, fk_mz T NULL";
constexpr auto kConnectionFields =
    "fs_id I, fk_id I, fs_nazev C(15), fs_spoj C(30), fs_typ I, fs_zuzi_id I NULL, fs_zz T NULL, "
    "fs_muzi_id I, fs_mz T NULL";

/// In a session of its own, so that the caller's current database stays and all files are closed afterwards.
void writeSystemDatabase(TableEngine& engine, const QString& container, const PayrollSettings& loIni) {
    DataSession session(engine);
    session.createDatabase(container);
    // Each key is both the name of a tag and its expression, so the tag fk_id sorts by the field
    // fk_id.
    const auto create = [&](const QString& table, const QString& fields, const QStringList& keys) -> Cursor& {
        TableDefinition definition{Structure::parse(fields)};
        for (const QString& key : keys)
            definition.tags.push_back({key, key});
        return session.createTableIn(container, table, definition);
    };
    create("SYSFKO_D", kContactPersonFields, {"f_id", "fk_id"});
    create("SYSFTS_D", kConnectionFields, {"fs_id", "fk_id"});
    Cursor& firms = create("SYSFMA_D", kFirmFields, {"f_id"});
    // The only row written here; the tables for contact persons and connections start out empty.
    firms.insert({{"f_id", 1},
                  {"f_nazev", loIni.ini_firma1},
                  {"f_hlavni", 1},
                  {"f_akz", 1},
                  {"f_hkoid", 1},
                  {"f_hucid", 1},
                  {"f_ico", numberText(loIni.ini_ico)},
                  {"f_dic", loIni.ini_dic}});
    firms.flush();
}

void addMissingMembers(Context& context) {
    HostConfiguration& goQV = context.configuration();
    const HostVariables& variables = context.variables;
    // mailOf dereferences o_Proxy without a test, so it has to be set before the send action runs.
    if (!goQV.o_Proxy)
        goQV.o_Proxy = HostConfiguration::Proxy{};
    if (goQV.uzi_id == 0 && isStandalonePayroll(context))
        goQV.uzi_id = variables.gn_id;
    if (!goQV.c_pm_url_1)
        goQV.c_pm_url_1 = "http://" + variables.messageServiceHost + ":8080/svc";
    if (goQV.cfn_systemroot.isEmpty()) {
        const QString systemRoot = withSeparator(context.dataPath("system"));
        // A folder that exists is taken as it is. If createsystemdbc throws, cfn_systemroot is
        // still empty, and the next call tries again.
        if (!context.files().isFolder(systemRoot))
            createsystemdbc(context, systemRoot);
        goQV.cfn_systemroot = systemRoot;
    }
    if (!goQV.cworksid)
        goQV.cworksid = "103001";
    if (!goQV.sta_jmeno)
        goQV.sta_jmeno = variables.lcSta_jmeno;
}

}  // namespace

// The first test also guards the dereference in the second: a host without loIni gets false.
bool isStandalonePayroll(const Context& context) {
    return context.variables.loIni && !context.variables.loIni->ini_omrix;
}

// True implies that loIni is set; mailOf relies on this when it reads ini_mzd_em from it.
bool sendsAsPayrollProgram(const Context& context) {
    return isStandalonePayroll(context) &&
           context.configuration().apl_id == HostConfiguration::kPayrollApplication;
}

bool whileHostServesMail(Context& context, const std::function<bool()>& send) {
    HostConfiguration& goQV = context.configuration();
    // The guard holds its own copy of the data root, taken before the change below, and runs on
    // every way out, also when createsystemdbc or send throws. For lDevMode no earlier value is
    // kept: it is set from glVyvoj.
    const auto putBack = qScopeGuard([&, dataRoot = goQV.cfn_dataroot] {
        goQV.cfn_dataroot = dataRoot;
        goQV.lDevMode = context.variables.glVyvoj;
    });
    if (sendsAsPayrollProgram(context))
        goQV.cfn_dataroot = context.dataPath("..\\..\\");
    addMissingMembers(context);
    // The answer is worked out before the guard runs, so send sees the changed data root to its
    // end.
    return send();
}

void createsystemdbc(Context& context, const QString& systemRoot) {
    // Tested before anything is written, so a refusal leaves no draft folder behind; the settings
    // are dereferenced further down.
    if (!context.variables.loIni)
        throw Error(kNameNotFound, "Systémovou databázi nelze založit: chybí údaje o firmě.", "loIni");

    // A folder that exists is never looked into again, so it gets its name only when all is in it.
    const QString folder = folderOf(withSeparator(systemRoot));
    // The folder must come without a closing separator here, so that the suffix extends its name:
    // ...\system becomes ...\system.new, a neighbour of the final folder and not a child of it.
    const QString draft = folder + ".new";
    context.files().makeFolder(messageRequestFolder(draft));
    // The session inside ends on return and closes its files. That has to happen before the
    // rename, since Windows normally refuses to rename a folder that holds open files.
    writeSystemDatabase(context.session.engine(), joinPath(draft, "system.dbc"), *context.variables.loIni);
    context.files().rename(draft, folder);
}

QString messageRequestFolder(const QString& systemRoot) {
    return joinPath(systemRoot, "service\\pelmark\\requests");
}

}  // namespace dms
