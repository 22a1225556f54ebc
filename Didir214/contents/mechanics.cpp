/*
 * Copies the active mechanics out of the employee table into the session cursor `cmechanici`, in
 * order of personal number, and turns that cursor into captions for a choice list. openMechanics
 * has to run first, because napln_cmb_mechanik_new looks the cursor up by name.
 */
#include "Didir214/contents/mechanics.h"

namespace dms {
namespace {

bool worksInThisBranch(const Context& context, const Row& employee) {
    const int branch = context.configuration().oFirma.f_id;
    // Branch 0 fits everywhere. Otherwise the employee's own branch must match, or
    // `cMechaniciProv` must hold the pair of personal number and this branch.
    if (employee.integer("f_id") == 0 || employee.integer("f_id") == branch)
        return true;
    const Record admitted{{"zak_os_cislo", employee.value("zak_os_cislo")}, {"f_id", branch}};
    return !context.session.cursor("cMechaniciProv").findAll(admitted, "oscis_f_id").empty();
}

}  // namespace

void openMechanics(const Context& context) {
    DataSession& session = context.session;
    const Cursor& zak =
        session.isOpen("zak") ? session.cursor("zak") : session.open(context.dataPath("mzdy\\zak.dbf"));
    if (session.isOpen("cmechanici"))
        return;

    std::vector<Record> mechanics;
    zak.forEach({{"zak_nab", 1}, {"zak_aktiv", 1}},
                [&](const Row& row) { mechanics.push_back(row.record()); });
    std::ranges::stable_sort(mechanics, {}, [](const Record& row) { return row.number("zak_os_cislo"); });
    Cursor& cmechanici = session.createCursor("cmechanici", zak.structure());
    for (const Record& mechanic : mechanics)
        cmechanici.insert(mechanic);
}

std::vector<Mechanic> napln_cmb_mechanik_new(const Context& context) {
    const bool branches = context.configuration().lProvozovny;
    std::vector<Mechanic> mechanics;
    context.session.cursor("cmechanici").forEach([&](const Row& row) {
        const bool here = !branches || worksInThisBranch(context, row);
        const Decimal number = row.number("zak_os_cislo");
        // With branches in use, number 123 becomes "   123" for this branch and "  123" for
        // another; without them the width is 5.
        mechanics.push_back({number.toInt(),
                             number.toString().rightJustified(branches && here ? 6 : 5) + " - " +
                                 row.text("zak_prijmeni") + " " + row.text("zak_jmeno"),
                             here});
    });
    // Being stable, it keeps the order by personal number inside both groups.
    std::ranges::stable_partition(mechanics, &Mechanic::ofThisBranch);
    return mechanics;
}

}  // namespace dms
