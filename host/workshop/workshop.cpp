/*
 * Assembles a running host around one Context and keeps its tables open. The constructor first
 * builds the members, then puts the host objects into the context, then configures the session and
 * engine, and only after that opens the tables and picks the warehouse. Closing and reopening the
 * tables share a remembered record number, which brings the user back to the same job order.
 * Everything lives in one heap block, so references and pointers between the members stay valid
 * for the life of the Workshop.
 */
#include "host/workshop/workshop.h"

#include "host/workshop/data_recovery.h"
#include "host/workshop/keys.h"
#include "host/workshop/objects/configuration.h"
#include "host/workshop/objects/czech_texts.h"
#include "host/workshop/objects/error_log.h"
#include "host/workshop/objects/warehouse.h"
#include "host/workshop/objects/workshop_printers.h"
#include "host/workshop/siblings/support/support_log.h"
#include "host/workshop/siblings/workshop_siblings.h"

namespace dms {
namespace {

// The path is put straight behind the data folder's, with no separator added between them. An
// empty order is passed on for a table that names none.
struct HostTable {
    const char* alias;
    const char* path;
    const char* order = "";
};

/// What the add-on and the shared layer expect to find open in the host's session.
constexpr HostTable kHostTables[] = {
    {"aozak", "servis/zakazky/aozak", "aozak_id"},
    {"_aozak", "servis/zakazk_a/_aozak"},
    {"aopozice", "servis/zakazky/aopozice"},
    {"aotext", "servis/zakazky/aotext"},
    {"zak_values", "servis/zakazky/zak_values"},
    {"sklady", "sklady/sklady", "sklad_id"},
    {"sklad", "sklady/sklad"},
    {"skrezer", "sklady/skrezer"},
    {"skkobjed", "sklady/skkobjed"},
    {"skarty", "sklady/skarty"},
    {"barcode", "sklady/barcode", "ean"},
    {"tf_model", "servis/ciselnik/tf_model"},
    {"tf_sazby", "servis/ciselnik/tf_sazby"},
    {"typsazby", "servis/ciselnik/typsazby"},
    {"nastav", "servis/free/nastav"},
    {"cMechaniciProv", "mzdy/mechprov"},
    {"vozid_ev", "vozidla/vozid_ev"},
    {"zakaz_ev", "zakaznik/zakaz_ev"},
    {"zakadr_d", "zakaznik/zakadr_d"},
};

}  // namespace

// Members are constructed in the order of their declaration, whatever the initializer list says.
// The session needs the engine, the context refers to the session, siblings, variables and texts,
// and the host objects take the context, so moving a declaration can hand out a reference to
// something not yet built. Destruction runs the other way round.
struct Workshop::Members {
    Members(const WorkshopFolders& dataFolders, FileSystem& files, Desktop& desktop, Clock& clock,
            std::optional<int> user)
        : folders(dataFolders),
          settings(files, folders.settingsFile()),
          engine(files),
          session(engine),
          siblings(settings),
          context{session, clock, desktop, siblings, variables, goLn},
          goQV(context, folders, settings, user),
          goApp(goQV, folders, settings),
          goEr(context, folders.errorLog()),
          goSklad(context),
          printers(context, folders, settings) {}

    WorkshopFolders folders;
    HostSettings settings;
    TableEngine engine;
    DataSession session;
    WorkshopSiblings siblings;
    HostVariables variables;
    CzechTexts goLn;
    Context context;
    WorkshopConfiguration goQV;
    WorkshopApplication goApp;
    ErrorLog goEr;
    WorkshopWarehouse goSklad;
    WorkshopPrinters printers;
    // 0 stands for no order to return to.
    RecordNumber orderBeforeClosing = 0;
};

Workshop::Workshop(const WorkshopFolders& folders, FileSystem& files, Desktop& desktop, Clock& clock,
                   std::optional<int> user)
    : members_(std::make_unique<Members>(folders, files, desktop, clock, user)) {
    Members& m = *members_;
    // The context was made before these objects and could not point to them; until here, their
    // constructors included, it lacks them.
    m.context.goQV = &m.goQV;
    m.context.goApp = &m.goApp;
    m.context.goEr = &m.goEr;
    m.context.goSklad = &m.goSklad;
    m.context.printers = &m.printers;
    m.variables.gcUserPath = m.goQV.cfl_appdata;
    m.variables.glVyvoj = m.goQV.lDevMode;
    m.variables.messageServiceHost = m.settings.text("mail/message_service");
    m.variables.goAp = m.goQV.vat;
    // The log reads the configuration when it is made, so this has to follow the assignment of
    // goQV. The bound function keeps its own SupportLog.
    m.goApp.podpory_zapis_log = std::bind_front(&SupportLog::hostEvent, SupportLog(m.context));
    m.session.settings().formats.decimalPoint = u',';
    m.session.settings().formats.currencySymbol = m.goQV.cCurrency_Symbol;
    m.engine.setWorkstation(QString("%1, uživatel %2").arg(m.goQV.workstation()).arg(m.goQV.uzi_uzjm));
    // Set before the tables are opened, so that a recovery during their opening is reported too.
    // The captured reference holds because the engine is itself part of Members.
    m.engine.onRecovered([&m](const RecoveredCommit& commit) {
        DataRecovery(m.folders, m.engine.files(), m.context.clock).tell(commit, m.goQV.uzi_uzjm);
    });

    if (const std::optional<Error> note = m.settings.ignoredSecretsNote())
        m.context.log(*note, "host.ini");
    // The key functions have to be known before the first table is opened.
    registerKeyFunctions(m.engine, folders.data());
    openTables();
    m.goSklad.selectRemembered(static_cast<int>(m.settings.number("host/warehouse")));
}

// Defined here because Members is incomplete in the header, where its deletion would not compile.
Workshop::~Workshop() = default;

Context& Workshop::context() {
    return members_->context;
}

const WorkshopFolders& Workshop::folders() const {
    return members_->folders;
}

HostSettings& Workshop::settings() {
    return members_->settings;
}

QString Workshop::userName() const {
    return members_->goQV.uzi_jmeno;
}

void Workshop::selectOrder(const QString& czak) {
    // The table is selected before the search, and stays so when the order is not found.
    Cursor& orders = session().select("aozak");
    const std::vector<RecordNumber> found = orders.findAll({{"czak", czak}});
    if (found.empty())
        throw Error(kNameNotFound, QString("Zakázka %1 neexistuje.").arg(czak), czak);
    orders.goTo(found.front());
}

InspectionCall Workshop::inspectionCall() {
    Cursor& orders = session().cursor("aozak");
    if (orders.atEnd())
        throw Error(kEndOfFile, "Není vybrána žádná zakázka.");
    // Reads the row again, so the call is made from what the table holds now.
    orders.reload();
    return inspectionCallFor(orders, session());
}

bool Workshop::mayUseWarehouse(int sklad_id) const {
    return members_->goSklad.isAllowed(sklad_id);
}

void Workshop::selectWarehouse(int sklad_id) {
    members_->goSklad.select(sklad_id);
}

void Workshop::closeTables() {
    // Remembered before the loop closes the cursor that knows it. If `aozak` is not open, an
    // earlier number is kept.
    if (const Cursor* orders = session().find("aozak"))
        members_->orderBeforeClosing = orders->recordNumber();
    for (const Cursor* cursor : session().cursors()) {
        // Cursors without a path are left open. The alias is passed as a string of its own, not as
        // one of the cursor being closed.
        if (!cursor->path().isEmpty())
            session().close(QString(cursor->alias()));
    }
}

void Workshop::openTables() {
    for (const HostTable& table : kHostTables) {
        if (!session().isOpen(table.alias))
            session().open(folders().data() + table.path, {.alias = table.alias, .order = table.order});
    }
    Cursor& orders = session().select("aozak");
    // Taken out and reset in one step, so a second call does not move the row again.
    if (const RecordNumber order = std::exchange(members_->orderBeforeClosing, 0))
        orders.goTo(order);
}

// The new siblings are held by reference and must outlive the context's use of them.
void Workshop::useSiblings(Siblings& siblings) {
    // A context cannot be assigned to, and the host objects hold on to this one's address.
    const Context old = context();
    // Builds a new Context at the old address, with only the siblings replaced; the rest comes
    // from the copy, as the original is being overwritten.
    std::construct_at(
        &context(), Context{old.session, old.clock, old.desktop, siblings, old.variables, old.goLn, old.goQV,
                            old.goApp, old.goEr, old.goSklad, old.printers});
}

}  // namespace dms
