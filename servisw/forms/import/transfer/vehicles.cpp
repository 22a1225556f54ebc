/*
 * Replaces the vehicle register and its list of makes. Owners are looked up in a map built
 * beforehand from the customer table, which is read and not changed, so customers have to be
 * imported before their vehicles. The makes are copied from the configured table inside the
 * transaction, after the old ones are cleared.
 */
#include "platform/values/text.h"
#include "servisw/forms/import/host_tables.h"
#include "servisw/forms/import/transfer/transfer_run.h"

namespace dms {
namespace {

/// The first customer of each company number. Blanks do not count: a number that came from a numeric column
/// stands at the right of its field.
QHash<QString, qint64> customersByIco(const Context& context) {
    OpenTables tables(context.session);
    QHash<QString, qint64> owners;
    tables.use(context.dataPath(import_tables::kCustomers)).forEach([&](const Row& customer) {
        const QString ico = trim(customer.text("z_ico"));
        // If customers 5 and 9 share a company number, its vehicles go to customer 5 when that row
        // comes first.
        if (!ico.isEmpty() && !owners.contains(ico))
            owners.insert(ico, customer.integer("z_id"));
    });
    return owners;
}

void fillMakes(const Context& context, Cursor& makes) {
    OpenTables tables(context.session);
    const Cursor& known = tables.own(context.configuration().UseIncTbl("znacky", "znacky", context.session));
    known.forEach([&](const Row& make) {
        // Rows without a positive number are left out.
        if (make.number("znac_id") > 0)
            makes.insert({{"znacka_id", make.value("znac_id")}, {"nazev", make.value("znac_nazev")}});
    });
}

}  // namespace

void transferVehicles(const TransferRequest& request) {
    const Context& context = request.context;
    const QHash<QString, qint64> owners = customersByIco(context);
    TransferRun run(request, import_operation::kVehicles);
    run.openTarget("vozidla\\vozid_id", TargetRows::Discard);
    run.openTarget("vozidla\\vozid_pm", TargetRows::Discard);
    Cursor& vehicles = run.openTarget(import_tables::kVehicles, TargetRows::Discard);
    Cursor& makes = run.openTarget("vozidla\\vozid_zn", TargetRows::Discard);

    const auto addVehicle = [&](const Row& row) {
        Record vehicle = emptyRowOf(vehicles, "v_id").merge(row.record());
        // An empty or unknown company number gives owner 0, as the map holds no entry for it.
        vehicle.merge({{"v_z_id", owners.value(trim(row.text("z_ico")), 0)},
                       {"v_zz", context.clock.now()},
                       {"v_aktiv", 1}});
        appendByName(vehicles, vehicle);
    };
    run.execute([&] { fillMakes(context, makes); }, addVehicle);
}

}  // namespace dms
