/*
 * Works out the terms on which a job order gets a part, and starts the table row that records
 * them. The job order's own discount comes first; the discount service, if there is one, may then
 * replace the prices and grant a reduction on top. The caller completes the row with what depends
 * on its use.
 */
#include "Didir214/order/material_row.h"

namespace dms {
namespace {

// Types 1 and 3 take the first discount and type 4 the second; any other type gives 0.
Decimal ownDiscount(const JobOrder& order) {
    if (order.zak_typslevy == 1 || order.zak_typslevy == 3)
        return order.zak_sleva1;
    return order.zak_typslevy == 4 ? order.zak_sleva2 : Decimal();
}

// With stock price 80, selling price 120 and sm_proc 25, a mark-up sells at 100 and a share of the
// margin at 90. These two and the fixed price leave the job order's own discount in force; only
// kPercent replaces it.
void apply(const zak_slevy::MaterialDiscount& granted, MaterialTerms& terms) {
    switch (granted.s_mater) {
        case zak_slevy::MaterialDiscount::kPercent:
            terms.discount = granted.sm_proc;
            break;
        case zak_slevy::MaterialDiscount::kMarkUp:
            terms.selling = terms.stock * (1 + granted.sm_proc / 100);
            break;
        case zak_slevy::MaterialDiscount::kShareOfMargin:
            terms.selling = terms.stock + (terms.selling - terms.stock) * granted.sm_proc / 100;
            break;
        case zak_slevy::MaterialDiscount::kFixedPrice:
            terms.selling = granted.sm_cena;
            break;
    }
}

}  // namespace

MaterialTerms grantedTerms(const OpenOrder& order, zak_slevy* discounts, int sklad_id, const QString& sjkpov,
                           MaterialTerms terms) {
    terms.discount = ownDiscount(order.object());
    if (!discounts)
        return terms;
    // Must precede apply(), which calculates from these prices: if the service lowers the stock
    // price from 80 to 60, a mark-up of 25 gives 75, not 100.
    if (const auto price = discounts->_mat_zjistit_cenu(order.czak(), sklad_id, sjkpov)) {
        terms.selling = price->selling;
        terms.stock = price->ySkladovaCena;
    }
    if (const auto granted = discounts->_mat_zjistit_slevu(order.czak(), sklad_id, sjkpov))
        apply(*granted, terms);
    return terms;
}

Record newMaterialRow(const OpenOrder& order, const QString& sjkpov, const MaterialTerms& terms) {
    const Context& context = order.context();
    const QDateTime now = context.clock.now();
    // The selling price is left out; reserve() adds it as socena.
    Record row{{"czak", order.czak()},
               {"czag", order.czak()},
               {"sjkpov", sjkpov},
               {"scena", terms.stock},
               {"sslev", terms.discount},
               {"TypDPH", 1},
               {"kdo", context.configuration().uzi_uzjm},
               {"kdy", now.date()},
               {"uzi_id_add", context.configuration().uzi_id},
               {"dt_add", now}};
    order.addJob(row);
    return row;
}

}  // namespace dms
