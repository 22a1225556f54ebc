/*
 * Copies the labour positions of one inspection from the catalogue into a work list, adds an
 * assistance position for vehicles of a certain age, and prices the rows. The prices of catalogue
 * rows are set by applyRate(), which must run again whenever the rate changes.
 */
#include "Didir214/lists/labour_list.h"

namespace dms {
namespace {

constexpr int kAssistanceFromMonths = 60;
constexpr int kAssistanceToMonths = 120;

}  // namespace

LabourList::LabourList(const InspectionCatalogue& catalogue, int p_id, bool ticked)
    : OrderList(catalogue.table("prohpoz").session(), kAlias,
                fieldsOf(catalogue.table("prohpoz")) +
                    Structure::parse("provest L, zrusit L, provedeno L, akce C(12), cena N(10,2)")) {
    catalogue.table("prohpoz").forEach({{"p_id", p_id}}, [&](const Row& row) {
        rows().insert(row.record());
        mark({{"provest", ticked}});
    });
    rows().first();
}

void LabourList::offerAssistance(QDate sold, QDate today, bool ticked) {
    // Both limits are included: a vehicle sold exactly 60 or 120 months ago still gets the offer.
    // An invalid date of sale gets none.
    if (!sold.isValid() || sold < today.addMonths(-kAssistanceToMonths) ||
        sold > today.addMonths(-kAssistanceFromMonths))
        return;
    const Decimal price = 0.8264_d;  // one crown with VAT
    rows().insert({{"bpol", kAssistance},
                   {"bnh", 1},
                   {"bmj", "x"},
                   {"p_prof", kFixedPrice},
                   {"btext1", "Prodloužení služby LUMO Korvane Assistance 1.rok"},
                   {"pkcs", price},
                   {"cena", price}});
    mark({{"provest", ticked}});
    rows().first();
}

void LabourList::applyRate(const Decimal& rate) {
    visitRows([&](Cursor& row) {
        const Decimal fixed = row.number("pkcs");
        // A `pkcs` of zero means no fixed price: a norm of 2.5 at a rate of 600 gives 1500. The
        // assistance row has a `pkcs`, so its price survives every rate.
        row.set("cena", fixed.isZero() ? rate * row.number("bnh") : fixed);
    });
}

QString LabourList::napln_akci(const Row& row) {
    if (isDone(row))
        return isTicked(row) ? "vykázáno" : "zrušit";
    return isTicked(row) ? "vykázat" : "nevykázáno";
}

}  // namespace dms
