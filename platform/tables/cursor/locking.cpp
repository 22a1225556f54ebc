// A cursor's locks.
#include "platform/tables/session/session_state.h"
#include "platform/tables/store/waiting.h"

namespace dms {

using namespace tables;

Locker Cursor::State::locker() {
    OpenTransaction* open = transaction();
    if (open)
        open->enlist(store);
    return {this, open && !open->rewrites(*store)};
}

void Cursor::State::lock(RecordNumber number, RowLocks::Reason reason) {
    if (number < 0)
        return;  // nobody else can see it yet
    const Locker who = locker();
    // A refused lock is tried again within the session's lockWait; tryLock() below makes a single
    // attempt.
    if (keepTrying(session.settings.lockWait, [&] { return store->locks().tryLock(number, who, reason); }))
        return;
    if (number == RowLocks::kWholeTable)
        throw tableLocked(store->path());
    throw error(kRecordLocked, "Se záznamem tabulky %1 pracuje jiný uživatel.");
}

void Cursor::State::releaseLocks(unsigned reasons) {
    // locker() enlists the table in an open transaction, which is avoided when there is nothing to
    // release.
    if (!store->locks().isEmpty())
        store->locks().releaseAll(locker(), reasons);
}

bool Cursor::tryLock() {
    const RecordNumber number = recordNumber();
    // Without a row the answer is false. A new row with a negative number needs no lock, so it
    // goes straight on to success.
    if (number == 0 ||
        (number > 0 && !state_->store->locks().tryLock(number, state_->locker(), RowLocks::kAsked)))
        return false;
    // The row may have changed between the cursor's last read and the lock, so it is read again
    // under the lock.
    reload();
    return true;
}

void Cursor::lock() {
    state_->requireRow();
    state_->lock(recordNumber(), RowLocks::kAsked);
    reload();
}

void Cursor::lockTable() {
    state_->lock(RowLocks::kWholeTable, RowLocks::kAsked);
    reload();
}

void Cursor::unlock() {
    // New rows were never locked, as lock() and tryLock() pass over negative numbers.
    if (recordNumber() > 0)
        state_->store->locks().release(recordNumber(), state_->locker(), RowLocks::kAsked);
}

void Cursor::unlockAll() {
    state_->releaseLocks(RowLocks::kAsked);
}

void Cursor::flush() {
    if (!state_->store->isDirect())
        state_->store->files().sync();
}

}  // namespace dms
