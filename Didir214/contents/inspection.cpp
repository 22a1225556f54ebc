/*
 * Assembles one inspection from the catalogue, the job order and the module's tables, and passes
 * the runs on to Booking, Reservations, Claims and Filing. open() gets the tables and the
 * warehouse in steps, each of which can refuse with a message, and only then constructs the
 * object. The constructor fills the rates, prices the labour, marks what is already booked and
 * builds the material list. A calculation job order takes the path through Claims, another one the
 * path through Reservations, both when marking and when running.
 */
#include "Didir214/contents/inspection.h"

#include <QScopeGuard>

#include "Didir214/contents/mechanics.h"
#include "Didir214/module/messages.h"
#include "Didir214/module/module_tables.h"
#include "Didir214/order/claims.h"
#include "Didir214/order/filing.h"
#include "Didir214/order/reservations.h"

namespace dms {
namespace {

constexpr int kStandardVat = 1;

// Returns false in each case, so that a caller can show the message and fail in one statement.
bool refuse(const Context& context, const QString& title, const QString& text, Icon icon = Icon::Warning) {
    context.desktop.show({.text = text, .title = title, .icon = icon, .timeout = kResultTimeout});
    return false;
}

bool openOwnTables(const Context& context, OpenTables& tables) {
    DataSession& session = context.session;
    // An error becomes a message and a false result. What was opened up to then stays with
    // `tables`, which the caller drops.
    try {
        tables.own(session.open(context.dataPath(moduleTablePath(kSettingsTable)),
                                {.alias = InspectionSettings::kAlias, .outsideTransactions = true}));
        tables.use(context.dataPath(moduleTablePath(kBranchTable)));
        openMechanics(context);
        return true;
    } catch (const Error& error) {
        return refuse(context, "Nelze pracovat s prohlídkami",
                      conflictText(context, error, QString(kContentsFormName) + ".Load"), Icon::Stop);
    }
}

bool openPriceList(const Context& context, OpenTables& tables, std::optional<int> sklad_id) {
    if (!sklad_id)
        return refuse(context, "Akci nelze provést",
                      "Žádný z používaných skladů není zaveden jako sklad Korvane!   ");
    const QString path = context.dataPath(InspectionStock::priceListPath(*sklad_id));
    // A missing file gets its own message here; the handler below is for a price list that exists
    // but cannot be opened.
    if (!context.files().isFile(path))
        return refuse(context, "Akci nelze provést", "Nebyl nalezen soubor ceníku ND Korvane!   ");

    try {
        tables.own(context.session.open(
            path, {.alias = InspectionStock::kPriceListAlias, .order = "sjkpov", .readOnly = true}));
        tables.own(context.session.open(context.dataPath(moduleTablePath(kFluidsTable))));
        return true;
    } catch (const Error& error) {
        if (error.number() != kAccessDenied)
            context.log(error,
                        kContentsFormName);  // waiting will not mend it, so the cause must be on record
        return refuse(context, "Zkuste později...",
                      "Nepodařilo se otevřít ceník ND Korvane - možná je právě prováděna jeho aktualizace "
                      "(import ceníku).   ");
    }
}

}  // namespace

std::unique_ptr<Inspection> Inspection::open(const InspectionCatalogue& catalogue, OpenOrder& order,
                                             int p_id) {
    const Context& context = order.context();
    DataSession& session = context.session;
    // Notes which staff tables were open before this call, so it must stand ahead of
    // openOwnTables(). Each early return, and an exception too, closes just the ones that were not
    // open then.
    auto closeStaff =
        qScopeGuard([&, hadStaff = session.isOpen("zak"), hadMechanics = session.isOpen("cmechanici")] {
            if (!hadStaff)
                session.close("zak");
            if (!hadMechanics)
                session.close("cmechanici");
        });

    auto tables = std::make_unique<OpenTables>(session);
    if (!openOwnTables(context, *tables))
        return nullptr;
    session.settings().formats.nullDisplay = "???";
    const std::optional<int> sklad_id = InspectionStock::chooseWarehouse(context);
    if (!openPriceList(context, *tables, sklad_id))
        return nullptr;

    // The constructor is private, so std::make_unique cannot reach it. openPriceList() has already
    // refused a missing warehouse, so `sklad_id` holds a value here.
    std::unique_ptr<Inspection> inspection(
        new Inspection(catalogue, order, p_id, *sklad_id, std::move(tables)));
    // Only a fully built inspection keeps the staff tables open; dismissing earlier would leave
    // them open if the constructor threw.
    closeStaff.dismiss();
    inspection->tables_->own(session.cursor(kBranchTable));  // ours to close, whoever opened it
    return inspection;
}

// Members are initialised in the order of their declaration, not of this list. `settings` must
// stay declared ahead of `labour`, which asks it for predvykaz(), and `tables_` stays first so
// that it is destroyed after the lists.
Inspection::Inspection(const InspectionCatalogue& catalogue, OpenOrder& order, int p_id, int sklad_id,
                       std::unique_ptr<OpenTables> tables)
    : tables_(std::move(tables)),
      stock_(order.context().session, sklad_id),
      order(order),
      variant(catalogue.select(p_id)),
      settings(order.context()),
      operations(catalogue, p_id),
      labour(catalogue, p_id, !order.isFiled() && settings.predvykaz()),
      material(catalogue, order.table(kFluidsTable), order.isCalculation()),
      rates(order) {
    cenymat_ = settings.value("cenymat");
    countedRows = settings.value("cenypol");
    labour.offerAssistance(order.object().oVozidla.v_dat_prod, context().clock.today(),
                           !order.isFiled() && settings.predvykaz());
    // The order is set only where the table has that tag; otherwise the cursor keeps the order it
    // has.
    if (Cursor& skrezer = order.table("skrezer"); skrezer.hasTag("czaksjkpov"))
        skrezer.setOrder({"czaksjkpov"});
    rates.napln_cmb_model();
    chooseModel(rates.chosenModel);
    Booking(order, labour).vykazano();
    reloadMaterial();
}

void Inspection::chooseModel(int position) {
    rates.chosenModel = position;
    rates.napln_sazby();
    // The rates have just been filled again for the new model, so an old position would point into
    // another list; the first rate is taken instead.
    chooseRate(0);
}

void Inspection::chooseRate(int position) {
    rates.chosenRate = position;
    labour.applyRate(rates.rate().bhodc);
}

void Inspection::preferPrices(int source) {
    cenymat_ = source;
    material.natahni_cenu_materialu(stock_, source == InspectionSettings::kPriceList);
}

// Until this call a changed price source or row count lives only in this object.
void Inspection::storeOptions() {
    settings.store("cenymat", cenymat_);
    settings.store("cenypol", countedRows);
}

// The steps build on each other: select the rows for the variant, fill in order numbers from the
// fluids table, price them, and finally mark what the job order holds.
void Inspection::reloadMaterial() {
    material.select_materialu(variant.p_id);
    material.napln_sjkpov(order.table(kFluidsTable));
    preferPrices(cenymat_);
    // Rows are ticked in advance only while nothing is filed, and only if the setting asks for it.
    const bool pretick = !order.isFiled() && settings.predrezer();
    if (order.isCalculation())
        Claims(order, stock_, material, variant.p_prohlid).narokovano(pretick);
    else
        Reservations(order, stock_, material).rezervovano(pretick);
}

InspectionTotals Inspection::cena_prohlidky() const {
    const bool allRows = countedRows == InspectionSettings::kAllRows;
    InspectionTotals totals{labour.total(allRows), material.total(allRows)};
    const Decimal vat = context().configuration().ats_dph(kStandardVat);
    // The sum is rounded once, after the tax: labour of 800.40 and material of 450 make 1250.40,
    // and at a rate of 21 the result 1512.984 becomes 1513.
    totals.withVat = (totals.withoutVat() * (1 + vat / 100)).rounded();
    return totals;
}

// Uses the rate and the mechanic chosen at the moment of the call.
bool Inspection::vykazat() {
    return Booking(order, labour).vykazat(rates.rate(), mechanic);
}

bool Inspection::rezervovat() {
    return order.isCalculation() ? Claims(order, stock_, material, variant.p_prohlid).narokovat()
                                 : Reservations(order, stock_, material).rezervovat();
}

bool Inspection::zaradit_prohlidku() {
    // The text of the operations goes onto the job order together with the variant.
    return Filing(order).zaradit_prohlidku(variant, operations.orderText());
}

bool Inspection::zrusit_prohlidku() {
    return Filing(order).zrusit_prohlidku();
}

}  // namespace dms
