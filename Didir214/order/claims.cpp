/*
 * Writes the material list's claims into `skkobjed` and reads back which rows are claimed. Rows
 * and claims meet through partOf(), which gives a part in the form the table stores. In
 * changeRows() each row's change has a transaction of its own, so one failure is collected and the
 * other rows still go through. narokovat() reports the errors once the turn is over.
 */
#include "Didir214/order/claims.h"

#include "Didir214/module/messages.h"
#include "Didir214/order/material_row.h"
#include "platform/tables/transaction.h"

namespace dms {
namespace {

// The choice is made for one field at a time, so a record can take its name from one row and its
// unit from the other.
Value firstFilled(const char* field, const Row& preferred, const Row& other) {
    return (preferred.value(field).isEmpty() ? other : preferred).value(field);
}

}  // namespace

// `code_` is made from `skkobjed_`, so the class must declare `skkobjed_` first: members are
// initialised in the order of their declaration.
Claims::Claims(const OpenOrder& order, const InspectionStock& stock, MaterialList& list, const QString& code)
    : order_(order),
      stock_(stock),
      list_(list),
      skkobjed_(order.table("skkobjed")),
      code_(asStored(skkobjed_, "prohlidka", code)) {}

void Claims::narokovano(bool pretick) {
    const ClaimsByPart claims = collect();
    list_.visitRows([&](const Row& row) {
        const bool claimed = claims.contains(partOf(row));
        // A claimed row is ticked even without `pretick`; otherwise its missing tick would mean
        // that the claim is to be cancelled.
        list_.mark({{"provedeno", claimed}, {"provest", claimed || pretick}, {"dispo", row.number("skusy")}});
    });
}

bool Claims::narokovat() {
    QString cErrorMessage;
    // Each error goes to the host, and the box then shows the text of the last one.
    for (const Error& error : changeRows())
        cErrorMessage = reportFailedAction(order_.context(), kMaterialNotWritten, error, "narokovat");
    list_.rows().first();
    if (!cErrorMessage.isEmpty())
        showWarning(order_.context(), cErrorMessage);
    return cErrorMessage.isEmpty();
}

/// Gives the errors of the claims that failed, to be reported when the turn is over.
std::vector<Error> Claims::changeRows() {
    const OrderTurn turn(order_);
    // Returned as an error, so that a refused turn reaches the user in the same way as a failed
    // claim.
    if (!turn.granted())
        return {Error(kRecordLocked, "Se zakázkou právě pracuje jiný uživatel.")};

    Context& context = order_.context();
    const auto discounts = context.siblings.createDiscounts(context);
    const ClaimsByPart claims = collect();
    // Settled before the loop changes any marks. Example: the order holds two claims for part A
    // and the list has one done row for it. One A is left over, and the first row to add for A
    // uses it up instead of writing a third claim.
    QStringList unlisted = unlistedParts(claims);
    RecordIds ids(context);
    std::vector<Error> errors;
    const auto attempt = [&](const auto& change) {
        try {
            change();
        } catch (const Error& error) {
            errors.push_back(error);
        }
    };
    list_.visitRows([&](const Row& row) {
        if (MaterialList::isToCancel(row)) {
            attempt([&] {
                // Removes every claim of the part, also those of other rows. The part therefore
                // leaves `unlisted` as well, or a later row to add would be marked as claimed by a
                // claim that is gone. If the removal throws, the row keeps its marks.
                remove(claims.values(partOf(row)));
                unlisted.removeAll(partOf(row));
                list_.mark({{"provedeno", false}, {"dispo", row.number("skusy")}});  // it can be ticked again
            });
        } else if (MaterialList::isToAdd(row) && unlisted.removeOne(partOf(row))) {
            list_.mark({{"provedeno", true}});  // by another user, since the list was read
        } else if (MaterialList::isToAdd(row) && row.number("skusy") > 0) {
            // Rows with an amount of 0 or less do not get here and stay ticked without a claim.
            const Record claim = newClaim(row, discounts.get());
            attempt([&] {
                write(claim, ids);
                list_.mark({{"provedeno", true},
                            {"dispo", InspectionStock::available(stock_.item(row.text("sjkpov")))}});
            });
        }
    });
    return errors;
}

Claims::ClaimsByPart Claims::collect() const {
    ClaimsByPart claims;
    skkobjed_.forEach({{"czak", order_.czak()}, {"prohlidka", code_}},
                      [&](const Row& claim) { claims.insert(claim.text("sjkpov"), claim.recordNumber()); });
    return claims;
}

/// The part of each claim that no claimed row stands for. Two rows may name one part, and each gets its
/// claim.
QStringList Claims::unlistedParts(const ClaimsByPart& claims) const {
    QStringList parts = claims.keys();
    // removeOne() takes away one claim for each done row, which keeps the counts right when a part
    // is listed twice.
    list_.rows().forEach([&](const Row& row) {
        if (MaterialList::isDone(row))
            parts.removeOne(partOf(row));
    });
    return parts;
}

QString Claims::partOf(const Row& row) const {
    return asStored(skkobjed_, "sjkpov", row.text("sjkpov"));
}

Record Claims::newClaim(const Row& row, zak_slevy* discounts) const {
    const QString sjkpov = row.text("sjkpov");
    const Row& item = stock_.item(sjkpov);
    const Row& listed = stock_.listed(sjkpov);
    // Read before the discount service is asked, which may move both cursors.
    const Record part{{"sklad_id", stock_.sklad_id()},
                      {"poloz_id", item.number("poloz_id")},
                      {"snazev", firstFilled("snazev", item, row)},
                      {"sjedno", firstFilled("sjedno", item, row)},
                      {"skusy", row.number("skusy")},
                      {"prohlidka", code_}};
    // The prices come from the stock item, and where it has none, from the listed row.
    const MaterialTerms terms = grantedTerms(order_, discounts, item.number("sklad_id").toInt(), sjkpov,
                                             {.selling = firstFilled("socena", item, listed).number(),
                                              .stock = firstFilled("scena", item, listed).number()});
    // `part` is merged over the general row, so its values win where both have a field.
    return newMaterialRow(order_, sjkpov, terms).merge(part).set("sprocena", terms.selling);
}

void Claims::write(Record claim, RecordIds& ids) const {
    // `claim` is a copy, so the caller's record gets no id.
    claim.set("id", ids.next());
    Transaction transaction(skkobjed_.session());
    skkobjed_.insert(claim);
    // Sends the buffered row to the table while the transaction is still open. If this throws, the
    // transaction is left without a commit.
    skkobjed_.commit();
    transaction.commit();
}

/// In a transaction, so that a deletion which fails does not stay behind in the host's buffer.
void Claims::remove(const QList<RecordNumber>& claims) const {
    // One transaction covers all claims of the part, so they go together or not at all.
    Transaction transaction(skkobjed_.session());
    for (const RecordNumber claim : claims) {
        skkobjed_.goTo(claim);
        skkobjed_.remove();
        skkobjed_.commit();
    }
    transaction.commit();
}

}  // namespace dms
