/*
 * Fills the two host objects from the settings, the user tables and the folder layout. The
 * constructor's steps depend on each other: the workstation's number picks the default user and
 * the temporary folder, and that user's login names the personal folders. Rights are read once at
 * sign-in, and upp_pos() answers from that copy. WorkshopApplication copies folders out of goQV,
 * which must therefore be filled first.
 */
#include "host/workshop/objects/configuration.h"

#include "host/workshop/lock_file.h"
#include "host/workshop/objects/error_log.h"
#include "host/workshop/objects/sms_service.h"
#include "host/workshop/siblings/pickers.h"
#include "platform/os/paths.h"
#include "platform/tables/guards.h"

namespace dms {
namespace {

constexpr int kServiceApplication = 106;
// Stands for any id when it is in a rights row. As an argument of upp_pos() it has no such meaning
// and matches only rows that hold -1 themselves.
constexpr int kAnyId = -1;

std::vector<Record> rowsOf(DataSession& session, const QString& path, const RowPredicate& wanted) {
    OpenTables tables(session);
    std::vector<Record> rows;
    tables.use(path, {.readOnly = true}).forEach([&](const Row& row) {
        if (wanted(row))
            rows.push_back(row.record());
    });
    return rows;
}

}  // namespace

WorkshopConfiguration::WorkshopConfiguration(const Context& context, const WorkshopFolders& folders,
                                             const HostSettings& settings, std::optional<int> user)
    : context_(context), folders_(folders), settings_(settings) {
    workstation_ = occupyWorkstation();
    signIn(user, workstation_);
    setFolders(workstation_);
    readSettings();
    // These hooks keep the address of this object and must not be called after its end.
    zakaznik_evidence = [this](int, int z_id, int kinds) { return pickCustomer(context_, z_id, kinds); };
    // Asks with the three ids at 0, so rows that name another id do not count; rows with 0 or -1
    // there do.
    upp_posQV = [this](int item) { return upp_pos(0, 0, 0, item) != Right::None; };
    Poslisms = [this](const SmsRequest& request) { archiveSms(context_, request); };
}

int WorkshopConfiguration::occupyWorkstation() {
    int number = 0;
    // Tries 1, 2, 3 and so on: with 1 and 2 occupied, the answer is 3. The lock stays in the
    // member, because letting go of it would free the number for another process.
    while (!workstationLock_)
        workstationLock_ = tryLockFile(context_.files(), folders_.workstation(++number) + "stanice.lck");
    return number;
}

void WorkshopConfiguration::signIn(std::optional<int> user, int workstation) {
    // Without a given user, rows whose uzi_id is 0 or less are passed over.
    const auto candidates = rowsOf(
        context_.session, folders_.data() + "uzivatel/uzivev_d.dbf",
        [&](const Row& row) { return user ? row.integer("uzi_id") == *user : row.integer("uzi_id") > 0; });
    if (candidates.empty())
        throw Error(kNameNotFound, user ? QString("Uživatel číslo %1 neexistuje.").arg(*user)
                                        : "Není zaveden žádný uživatel.");

    // Workstations count from 1 and the remainder wraps round: with three users, workstation 3
    // gets the third and workstation 4 the first again. A single candidate always has index 0.
    const Record& chosen = candidates[(workstation - 1) % candidates.size()];
    uzi_id = chosen.number("uzi_id").toInt();
    uzi_uzjm = chosen.text("uzi_uzjm");
    uzi_jmeno = chosen.text("uzi_jmeno");
    // setFolders() builds paths from the login, so it has to be checked before that.
    if (!isValidFileName(uzi_uzjm))
        throw Error(kInvalidPath,
                    QString("Přihlašovací jméno '%1' nelze použít jako název složky.").arg(uzi_uzjm));
    // Needs the uzi_id set above. The rows keep the order in which they were read, and upp_pos()
    // depends on it.
    rights_ = rowsOf(context_.session, folders_.data() + "uzivatel/uziprava.dbf",
                     [&](const Row& row) { return row.integer("uzi_id") == uzi_id; });
}

void WorkshopConfiguration::setFolders(int workstation) {
    cfn_dataroot = cfn_dataroot_1 = cfn_qvdata = folders_.data();
    cfn_datafree = folders_.data() + "free/";
    cfn_systemroot = folders_.system();
    cfn_qvdisk = folders_.root();
    cfl_temproot = folders_.workstation(workstation) + "temp/";
    cfl_appdata = folders_.user(uzi_uzjm) + "nastaveni/";
    uzi_sloncc = folders_.user(uzi_uzjm) + "dokumenty/";
    for (const QString& folder : {cfl_temproot, cfl_appdata, uzi_sloncc})
        context_.files().makeFolder(folder);
}

void WorkshopConfiguration::readSettings() {
    apl_id = kServiceApplication;
    lDevMode = settings_.isOn("goQV/lDevMode");
    lProvozovny = settings_.isOn("goQV/lProvozovny");
    oFirma.f_id = static_cast<int>(settings_.number("goQV/f_id"));
    cKodFirmy = settings_.text("goQV/cKodFirmy");
    iNarodSpec = static_cast<int>(settings_.number("goQV/iNarodSpec"));
    cQuor_ini_sit = settings_.text("goQV/cQuor_ini_sit");
    cCurrency_Symbol = settings_.text("goQV/cCurrency_Symbol");
    n_rezimTisku = static_cast<int>(settings_.number("printing/n_rezimTisku"));
    exportPasswords = {settings_.text("printing/pdf_owner_password"),
                       settings_.text("printing/pdf_user_password")};
    oSignature.emplace();
}

// Type 2 is read from the key "vat/2". A type without a key throws kNameNotFound, and a rate that
// is no whole number throws kTypeMismatch.
Decimal WorkshopConfiguration::ats_dph(int vatType) const {
    return settings_.number(QString("vat/%1").arg(vatType));
}

Right WorkshopConfiguration::upp_pos(int id1, int id2, int id3, int item) const {
    // Searches from the end, so the last row that fits decides, even when an earlier one is more
    // specific: a row of -1 in all four fields overrides everything before it. Where no row fits,
    // there is no right.
    const auto deciding = std::find_if(rights_.rbegin(), rights_.rend(), [&](const Record& row) {
        const auto fits = [&](FieldRef field, int id) {
            return row.integer(field) == id || row.integer(field) == kAnyId;
        };
        return fits("id1", id1) && fits("id2", id2) && fits("id3", id3) && fits("polozka", item);
    });
    return deciding == rights_.rend() ? Right::None : static_cast<Right>(deciding->integer("pravo"));
}

Cursor& WorkshopConfiguration::UseIncTbl(const QString& table, const QString& alias, DataSession& session) {
    return session.open(folders_.data() + "system/" + table, {.alias = alias, .readOnly = true});
}

void WorkshopConfiguration::WriteSSR(const QString& line) {
    appendLogLine(context_, folders_.auditLog(), line);
}

WorkshopApplication::WorkshopApplication(HostConfiguration& goQV, const WorkshopFolders& folders,
                                         const HostSettings& settings) {
    // Read with 64 bits and then narrowed, so a value with the highest of the 32 bits set, such as
    // 2147483648, arrives whole.
    oObecneNastaveni.z_flags = static_cast<quint32>(settings.number("goApp/z_flags"));
    oObecneNastaveni.z_flags1 = static_cast<quint32>(settings.number("goApp/z_flags1"));
    oProhlidka = InspectionResult{};
    cntJoby = JobList{static_cast<int>(settings.number("goApp/lstSeznam"))};
    iTimepro_pozice = static_cast<int>(settings.number("goApp/iTimepro_pozice"));

    cfn_data = cfn_dataroot = goQV.cfn_dataroot;
    cfn_system = goQV.cfn_systemroot;
    cfn_reports = folders.program() + "reports/";
    cfl_home = folders.program();
    cfl_temp = goQV.cfl_temproot;
}

}  // namespace dms
