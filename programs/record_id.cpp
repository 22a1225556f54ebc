/*
 * Hands out record numbers by adding one to the field `lid` in the first row of a shared table.
 * Both public functions end in increment(), which relies on their having locked that row. They
 * differ in where they open the table, whether they wait for the lock and what becomes of an
 * error.
 */
#include "programs/record_id.h"

#include <QScopeGuard>

#include "platform/os/paths.h"
#include "platform/tables/guards.h"

namespace dms {
namespace {

constexpr auto kAlias = "zzcis";

void goToCounterRow(Cursor& counter) {
    if (counter.first())
        return;
    counter.insert();
    counter.commit();
    counter.first();  // another workstation may have appended its row first
}

/// The counter's row must be locked.
qint64 increment(Cursor& counter) {
    const qint64 id = counter.integer("lid") + 1;
    // An id left in the caller's buffer would hide what other workstations take meanwhile.
    const auto dropUnwritten = qScopeGuard([&] { counter.revert(); });
    counter.set("lid", id);
    counter.commit(Rows::Current, OnConflict::Overwrite);
    counter.flush();
    return id;
}

qint64 tryIncrement(Cursor& counter) {
    // The guards end in reverse order: the locks first, then the position.
    const KeepPosition position(counter);
    const ReleaseLocks locks(counter);
    goToCounterRow(counter);
    return counter.tryLock() ? increment(counter) : 0;
}

}  // namespace

qint64 ZZID(Context& context) {
    try {
        // A counter that is already open serves only outside a transaction. Otherwise a session of
        // its own opens the table, so that the caller's transaction does not cover the new number.
        if (context.session.isOpen(kAlias) && !context.session.inTransaction())
            return tryIncrement(context.session.cursor(kAlias));

        DataSession apart(context.session.engine());
        return tryIncrement(apart.open(context.dataPath(kIdCounterTable), {.alias = kAlias}));
    } catch (const Error&) {
        return 0;
    }
}

qint64 ZZIDx(Context& context) {
    DataSession& session = context.session;
    HostApplication& goApp = context.application();
    OpenTables tables(session);
    goApp.ierror = 0;
    try {
        tables.own(session.open(joinPath(goApp.cfn_data, kIdCounterTable),
                                {.alias = kAlias, .outsideTransactions = true}));
    } catch (const Error& error) {
        session.selectArea(0);
        context.report(error, "ZZIDx");
        return 0;
    }

    // Only a failed opening is turned into 0. An error from here on leaves the function as an
    // exception.
    Cursor& counter = session.cursor(kAlias);
    goToCounterRow(counter);
    counter.lock();
    return increment(counter);
}

}  // namespace dms
