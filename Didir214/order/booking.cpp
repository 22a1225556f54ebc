/*
 * Books the labour list into the job order's positions and reads back which rows the order holds.
 * vykazat() has run() take the order's turn, change the positions in a transaction and commit or
 * revert them. Only after success does it set the list's marks, from what findPosition() finds.
 * findPosition() also moves the cursor of the positions, and cancel() works on the row where it
 * stops.
 */
#include "Didir214/order/booking.h"

#include "Didir214/module/messages.h"
#include "Didir214/order/waiting.h"
#include "platform/tables/transaction.h"

namespace dms {
namespace {

constexpr auto kPositions = "aopozice";
/// A cancelled position is not deleted: it leaves its job order for this one.
constexpr auto kCancelledOrder = "ZRUSENO";
/// The two bits of z_flags that say that actual times are recorded elsewhere.
constexpr quint32 kTimesRecorded = 1u << 3 | 1u << 19;

// One of the three conditions is enough, and so is one of the two bits. Example: z_flags of 8 has
// bit 3 set, and 8 & 524296 gives 8, which counts as true.
bool startsWithZeroTimes(const Context& context) {
    const HostApplication& goApp = context.application();
    return context.configuration().cKodFirmy.startsWith("TARN") || goApp.iTimepro_pozice == 1 ||
           (goApp.oObecneNastaveni.z_flags & kTimesRecorded);
}

}  // namespace

void Booking::vykazano() {
    list_.visitRows([&](const Row& row) {
        // Rows without a position keep the marks they came with.
        if (order_.exists() && findPosition(row))
            list_.mark({{"provedeno", true}, {"provest", true}});
    });
}

bool Booking::vykazat(const LabourRate& rate, int mechanic) {
    const Outcome outcome = run(rate, mechanic);
    // run() has returned, so the turn is over while the box waits for up to ten seconds. A failed
    // commit gives NotCommitted, which is logged in run() and shows no box here.
    if (outcome == Outcome::Refused)
        showWarning(order_.context(),
                    "Nepodařilo se provést nebo upravit výkaz pozicí.   \r\n"
                    "S některou pozicí možná pracuje jiný uživatel.   ",
                    kLockConflictTimeout);
    if (outcome != Outcome::Done)
        return false;

    list_.visitRows([&](const Row& row) {
        const bool booked = findPosition(row);
        // Both marks follow the position: an added row ends up done and ticked, a cancelled one
        // neither.
        list_.mark({{"provedeno", booked}, {"provest", booked}});
    });
    list_.rows().first();
    return true;
}

Booking::Outcome Booking::run(const LabourRate& rate, int mechanic) {
    const OrderTurn turn(order_);
    if (!turn.granted())
        return Outcome::Refused;

    Cursor& aopozice = order_.table(kPositions);
    const ReleaseLocks locks(aopozice);
    Outcome outcome = Outcome::Refused;
    // The transaction lives as long as this if statement, so it has ended before revert() below
    // drops the buffered rows. When changeRows() gives false, the outcome stays Refused.
    if (Transaction transaction(aopozice.session()); changeRows(rate, mechanic)) {
        try {
            aopozice.commit(Rows::All);
            transaction.commit();
            return Outcome::Done;
        } catch (const Error& error) {
            order_.context().log(error, kContentsFormName);
            outcome = Outcome::NotCommitted;
        }
    }
    aopozice.revert(Rows::All);
    return outcome;
}

bool Booking::changeRows(const LabourRate& rate, int mechanic) {
    // Somebody may have booked a position since the list was read. This is settled before the first insert,
    // because an inspection may list one code twice.
    QSet<QString> bookedMeanwhile;
    list_.rows().forEach([&](const Row& row) {
        if (LabourList::isToAdd(row) && findPosition(row))
            bookedMeanwhile.insert(row.text("bpol"));
    });

    Context& context = order_.context();
    const auto discounts = context.siblings.createDiscounts(context);
    RecordIds ids(context);
    bool allCancelled = true;
    // Example: two ticked rows share a code that the order lacks. The set is empty, so both get a
    // position, although the first insert makes the code findable. Had the code been booked
    // meanwhile, both rows would be skipped here, and vykazat() would mark them as done.
    for (const RecordNumber number : list_.rows().recordNumbers()) {
        const auto row = list_.rows().rowAt(number);
        if (LabourList::isToCancel(*row)) {
            // A refused lock does not end the loop, but it makes the result false, and run() then
            // reverts everything.
            allCancelled &= cancel(*row);
        } else if (LabourList::isToAdd(*row) && !bookedMeanwhile.contains(row->text("bpol"))) {
            // An id of 0 means that none was to be had. Rows already inserted are taken back by
            // run().
            const qint64 id = ids.tryNext();
            if (id == 0)
                return false;
            Record position = newPosition(*row, rate, discounts.get()).set("id", id);
            // Needs the finished position, because it reads `casova` and `bnh` from it.
            addTimes(position, mechanic);
            order_.addJob(position);
            order_.table(kPositions).insert(position);
        }
    }
    return allCancelled;
}

bool Booking::findPosition(const Row& row) const {
    Cursor& aopozice = order_.table(kPositions);
    return aopozice.find({{"czak", order_.czak()}, {"bpol", asStored(aopozice, "bpol", row.text("bpol"))}},
                         "CZAKBPOL");
}

/// False when the position's lock is refused. A position that has left the job order needs nothing more.
bool Booking::cancel(const Row& row) const {
    Cursor& aopozice = order_.table(kPositions);
    if (!findPosition(row))
        return true;
    if (!aopozice.tryLock())
        return false;
    // Tested only once the lock is held, because until then another workstation could still move
    // the position to another order.
    if (!aopozice.isDeleted() && aopozice.text("czak") == order_.czak())
        aopozice.set("czak", kCancelledOrder);
    return true;
}

Record Booking::newPosition(const Row& row, const LabourRate& rate, zak_slevy* discounts) const {
    const bool fixed = row.integer("p_prof") == LabourList::kFixedPrice;
    const int profession = fixed ? LabourList::kFixedPrice : rate.profese;
    Decimal timeRate = rate.bhodc;
    Decimal discount = order_.object().zak_slevavyk;
    // A granted percentage replaces the order's own discount. A granted rate replaces the time
    // rate, and the order's discount still applies to it. Without the service or a grant, both
    // stay as they were. A fixed price ignores the rate, since it comes from `pkcs`.
    if (const auto granted =
            discounts ? discounts->_poz_zjistit_slevu(order_.czak(), profession) : std::nullopt) {
        if (granted->s_prace == zak_slevy::LabourDiscount::kPercent)
            discount = granted->sp_proc;
        else if (granted->s_prace == zak_slevy::LabourDiscount::kRate)
            timeRate = granted->sp_sazba;
    }

    const Decimal norm = row.number("bnh");
    // Example: a rate of 500 and a norm of 1.5 give 750, and a discount of 10 makes `bkcnc` 750 *
    // (1 - 10 / 100) = 675.
    const Decimal price = fixed ? row.number("pkcs") : timeRate * norm;
    const Decimal secondRate = fixed ? Decimal() : rate.bhodm;
    const bool assistance = row.text("bpol") == LabourList::kAssistance;
    return {{"czak", order_.czak()},
            {"bpol", row.text("bpol")},
            {"bnh", norm},
            {"bmj", row.text("bmj")},
            {"btext1", row.text("btext1")},
            {"btext2", assistance ? "(Cena služby: 1890 Kč, Vaše cena: 1,- Kč vč. DPH)" : ""},
            {"bkods", profession},
            {"kulcc", 1},
            {"bvyx", 1},
            {"typdph", 1},
            {"bhodc", fixed ? price : timeRate},
            {"bhodm", secondRate},
            {"bskut", norm},
            {"bscnc", price},
            {"bkcnc", price * (1 - discount / 100)},
            {"bmcn", secondRate * norm},
            {"bslevc", discount},
            {"casova", fixed ? 0 : 1},
            {"prevod", order_.object().iPrevod.value_or(1)}};
}

// Example with a mechanic and a norm of 1.5: a timed position gets 1.5 in `bskut1`, `bskutm` and
// `bskutm1`; a fixed one gets 1 in `bskut1` and 0 in the other two. With mechanic 0 there is no
// date, and `bskut1` is 0.
void Booking::addTimes(Record& position, int mechanic) const {
    const bool timed = position.integer("casova") == 1;
    const Decimal time = timed ? position.number("bnh") : Decimal();
    position.merge({{"bcmech1", mechanic}, {"bskut1", 0}, {"bskutm", time}});
    if (mechanic > 0)
        position.merge({{"bdatum1", order_.context().clock.today()},
                        {"bskut1", timed ? time : Decimal(1)},
                        {"bskutm1", time}});
    // Has to come last, because it overwrites times set above. `bskut1` keeps its value.
    if (startsWithZeroTimes(order_.context()))
        position.merge({{"bskutm", 0}, {"bskutm1", 0}, {"bskutm2", 0}, {"bskutm3", 0}});
}

}  // namespace dms
