/*
 * Brings the reservations of a job order into line with the ticks in its material list, and reads
 * back how each row stands. A run compares tick and state row by row, reserves or cancels where
 * they differ, and then marks the row anew. Each item is a transaction of its own, so a failure at
 * one leaves the others done. Before any change the item's srezer must equal the sum of its
 * reservations; changes then move both by the same quantity. Errors and refused locks are gathered
 * in Run and shown after the last row.
 */
#include "Didir214/order/reservations.h"

#include "Didir214/module/messages.h"
#include "Didir214/order/material_row.h"
#include "platform/tables/transaction.h"

namespace dms {
namespace {

constexpr auto kReservations = "skrezer";

Decimal sumOf(const Cursor& table, const char* field, const Record& wanted, const QString& tag) {
    Decimal sum;
    table.forEach(
        wanted, [&](const Row& row) { sum += row.number(field); }, tag);
    return sum;
}

// The caller must hold the item's lock, for the new figure is built on the one read. A
// cancellation passes a negative quantity.
void addReserved(Cursor& item, const Decimal& quantity) {
    item.set("srezer", item.number("srezer") + quantity);
    item.commit();
}

}  // namespace

void Reservations::rezervovano(bool pretick) {
    list_.visitRows([&](const Row& row) { readState(row, std::nullopt, pretick); });
}

bool Reservations::rezervovat() {
    Context& context = order_.context();
    // Shared by all rows, so that once the id counter has been waited for in vain, later rows ask
    // only once.
    Run run{context.siblings.createDiscounts(context), RecordIds(context)};
    list_.visitRows([&](const Row& row) {
        // Where tick and state agree there is nothing to do. A row that is ticked but only partly
        // reserved is not done, so it goes on to reserve().
        const bool ticked = MaterialList::isTicked(row);
        if (ticked == MaterialList::isDone(row))
            return;
        const bool changed = ticked ? reserve(row, run) : cancel(row, run);
        // When nothing was changed, or the part had been issued, the outcome cannot be told from
        // the tick, so the state is read from the tables. The user's tick is passed on and stays
        // if the item is sound.
        if (changed && !MaterialList::isIssued(row))
            list_.mark({{"provedeno", ticked},
                        {"dispo", InspectionStock::available(stock_.item(row.text("sjkpov")))}});
        else
            readState(row, ticked);
    });
    list_.rows().first();

    if (!run.cErrorMessage.isEmpty())
        showWarning(context, run.cErrorMessage);
    if (run.lockRefused)
        showWarning(context,
                    " Nepodařilo se zrušit všechny vybrané rezervace.   \r\n"
                    "S některou rezervací právě pracuje jiný uživatel.   ",
                    kLockConflictTimeout);
    return run.cErrorMessage.isEmpty() && !run.lockRefused;
}

bool Reservations::reserve(const Row& row, Run& run) const {
    const QString sjkpov = row.text("sjkpov");
    const Cursor& seen = stock_.item(sjkpov);
    // A first look without the lock, which spares parts that are short the discount service and a
    // record id.
    if (seen.atEnd() || reservable(row, seen).isZero())
        return false;

    // The prices and the id are fetched first, so that nobody waits for the item meanwhile.
    const MaterialTerms terms =
        grantedTerms(order_, run.discounts.get(), stock_.sklad_id(), sjkpov,
                     {.selling = seen.number("socena"), .stock = seen.number("scena")});
    try {
        Record reservation = newMaterialRow(order_, sjkpov, terms).set("id", run.ids.next());
        Cursor& item = stock_.item(sjkpov);  // the discount service may have moved the cursor
        Transaction transaction(item.session());
        item.lock();
        // Worked out again under the lock, since other users may have reserved or issued since the
        // first look. The returns below leave without commit(), so nothing is kept.
        const Decimal quantity = reservable(row, item);
        if (item.isDeleted() || quantity.isZero() || !addsUp(item))
            return false;

        Cursor& skrezer = order_.table(kReservations);
        skrezer.insert(reservation.merge({{"sklad_id", item.value("sklad_id")},
                                          {"poloz_id", item.value("poloz_id")},
                                          {"snazev", item.text("snazev")},
                                          {"sjedno", item.text("sjedno")},
                                          {"skusy", quantity},
                                          {"socena", terms.selling}}));
        skrezer.commit();
        addReserved(item, skrezer.number("skusy"));  // as stored, for the field may have rounded it
        transaction.commit();
        return true;
    } catch (const Error& error) {
        run.cErrorMessage = reportFailedAction(order_.context(), kMaterialNotWritten, error, "rezervovat");
        return false;
    }
}

bool Reservations::cancel(const Row& row, Run& run) const {
    Cursor& item = stock_.item(row.text("sjkpov"));
    Cursor& skrezer = order_.table(kReservations);
    // Spares items without a reservation the lock. The rows are searched for again once the item
    // is locked, as they may have changed by then.
    if (item.atEnd() || skrezer.findAll(keyOf(item), "czak").empty())
        return false;

    try {
        Transaction transaction(item.session());
        item.lock();
        if (!addsUp(item))
            return false;

        Decimal cancelled;
        for (const RecordNumber reservation : skrezer.findAll(keyOf(item), "czak")) {
            skrezer.goTo(reservation);
            // A refusal ends the whole item: without commit() the rows already removed come back,
            // and srezer has not been touched yet.
            if (!skrezer.tryLock()) {
                run.lockRefused = true;
                return false;
            }
            // Not counted, because srezer may fall only by what is removed here. Removing rows of
            // 4 and 6 lowers it by 10, and the sum still holds.
            if (skrezer.isDeleted())
                continue;
            cancelled += skrezer.number("skusy");
            skrezer.remove();
            skrezer.commit();
        }
        addReserved(item, -cancelled);
        transaction.commit();
        return true;
    } catch (const Error& error) {
        run.cErrorMessage = reportFailedAction(
            order_.context(), "Došlo ke konfliktu při pokusu o rušení rezervací.   ", error, "rezervovat");
        return false;
    }
}

/// `tick` is what the user asked for; without it the tick follows from the tables.
void Reservations::readState(const Row& row, std::optional<bool> tick, bool pretick) {
    Cursor& item = stock_.item(row.text("sjkpov"));
    if (item.atEnd())
        return;
    const bool sound = addsUpWithoutLock(item);
    const Decimal needed = row.number("skusy");
    const Decimal available = InspectionStock::available(item);
    // Issued parts need no reservation, so this is settled before the reservations are looked at,
    // and even an item whose sum is wrong is shown as done.
    if (order_.exists() && issuedToOrder(item) >= needed) {
        list_.mark({{"provedeno", true}, {"provest", true}, {"vydano", true}, {"dispo", available}});
        return;
    }

    const bool hasSome = order_.exists() && !order_.table(kReservations).findAll(keyOf(item), "czak").empty();
    // With 10 needed and 4 reserved, the row is ticked because it has some, but not done, so the
    // next run reserves the other 6. If the sum is wrong, tick and state are both cleared, and a
    // run passes the row over unless the user ticks it again.
    list_.mark({{"provedeno", sound && hasSome && reservedForOrder(item) >= needed},
                {"provest", sound && tick.value_or(hasSome || (pretick && available >= needed))},
                {"vydano", false},
                {"chyba", !sound},
                {"dispo", available}});
}

/// Of the job order's reservations and movements of the item.
Record Reservations::keyOf(const Row& item) const {
    return {
        {"czak", order_.czak()}, {"sklad_id", item.value("sklad_id")}, {"poloz_id", item.value("poloz_id")}};
}

Decimal Reservations::reservedForOrder(const Row& item) const {
    return sumOf(order_.table(kReservations), "skusy", keyOf(item), "czak");
}

Decimal Reservations::issuedToOrder(const Row& item) const {
    // Issues count as negative quantities in skarty, hence the sign: movements of -5 and +2 give 3
    // issued.
    return -sumOf(order_.table("skarty"), "spocet", keyOf(item), "CZAK");
}

/// What the job order still lacks of the row, when that much is available; else 0.
Decimal Reservations::reservable(const Row& row, const Row& item) const {
    // All or nothing: with 10 needed and 4 reserved, 6 are missing. A stock of 20 with 15 reserved
    // has 5 available and gives 0; with 14 reserved it has 6 and gives 6.
    const Decimal missing = row.number("skusy") - reservedForOrder(item);
    return missing > 0 && InspectionStock::available(item) >= missing ? missing : Decimal();
}

Decimal Reservations::reservedForAll(const Row& item) const {
    // Matches poloz_id alone, so the reservations of other job orders count too, as they do in
    // srezer.
    return sumOf(order_.table(kReservations), "skusy", {{"poloz_id", item.value("poloz_id")}}, "POLOZ_ID");
}

bool Reservations::addsUp(const Row& item) const {
    return reservedForAll(item) == item.number("srezer");
}

/// Somebody may reserve between our reading the item and its reservations, so a difference counts only when
/// a second look finds the same two figures.
bool Reservations::addsUpWithoutLock(Cursor& item) const {
    // The first round has nothing to compare with, so it cannot return false. Figures of 10 and 12
    // lead to a reload: 12 and 12 then pass, 10 and 12 again fail, and 11 and 13 call for another
    // round.
    for (std::optional<std::pair<Decimal, Decimal>> before;; item.reload()) {
        const std::pair figures(item.number("srezer"), reservedForAll(item));
        if (figures.first == figures.second)
            return true;
        if (std::exchange(before, figures) == figures)
            return false;
    }
}

}  // namespace dms
