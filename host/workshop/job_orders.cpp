/*
 * Gathers the inspection add-on's arguments by following the ids of one order: v_id to the
 * vehicle, z_id to the customer, and from there z_aproid to the address. Each step goes through
 * relatedRow(), which gives a blank row where nothing matches, so the fields can be copied without
 * a check for null.
 */
#include "host/workshop/job_orders.h"

namespace dms {
namespace {

/// The invented workshop, as the head of a printed sheet names it.
Record letterhead() {
    return {{"firma_nazev", "Autoservis U Lípy s.r.o."},
            {"firma_adresa", "Dílenská 8, 583 02 Březohrad nad Olší"},
            {"firma_kontakt", "IČO 99000011 · DIČ CZ99000011"}};
}

}  // namespace

std::unique_ptr<Row> relatedRow(const Cursor& table, const Record& wanted) {
    // With several matches, say records 7 and 12, the first is taken. Without one, rowAt() is
    // asked for record 0, which gives the blank row.
    const std::vector<RecordNumber> found = table.findAll(wanted);
    return table.rowAt(found.empty() ? 0 : found.front());
}

InspectionCall inspectionCallFor(const Row& order, DataSession& session) {
    const auto vehicle = relatedRow(session.cursor("vozid_ev"), {{"v_id", order.value("v_id")}});
    const auto customer = relatedRow(session.cursor("zakaz_ev"), {{"z_id", order.value("z_id")}});
    // Has to follow the customer's look-up: the address hangs on the customer, not on the order.
    const auto address = relatedRow(session.cursor("zakadr_d"), {{"za_id", customer->value("z_aproid")}});
    // The vehicle's id comes from the row that was found, not from the order, so a v_id that leads
    // nowhere arrives blank. Designated initializers must keep the order in which the structs
    // declare their members.
    return {.vin = vehicle->text("v_vin"),
            .jobOrder = {.czak = order.text("czak"),
                         .v_id = vehicle->number("v_id").toInt(),
                         .v_znacka_id = vehicle->number("v_znacka_id").toInt(),
                         .v_kodmod = vehicle->text("v_kodmod"),
                         .oVozidla = {vehicle->date("v_dat_prod")},
                         .zak_typslevy = order.number("zak_typslevy").toInt(),
                         .zak_sleva1 = order.number("zak_sleva1"),
                         .zak_sleva2 = order.number("zak_sleva2"),
                         .zak_slevavyk = order.number("zak_slevavyk"),
                         .z_pf = customer->number("z_pf").toInt(),
                         .z_firma1 = address->text("za_firma1"),
                         .z_firma2 = address->text("za_firma2"),
                         .z_ulice1 = address->text("za_ulice1"),
                         .z_ulice2 = address->text("za_ulice2"),
                         .z_psc = address->text("za_psc"),
                         .z_misto = address->text("za_misto"),
                         .printProperties = letterhead().set("v_vin", vehicle->text("v_vin"))},
            .km = order.number("akm").toInt()};
}

}  // namespace dms
