/*
 * Ties one nesting level of the session's shared transaction to a scope. The constructor opens the
 * level and commit() or rollback() closes it; whoever closes the outermost level also destroys the
 * shared transaction.
 */
#include "platform/tables/transaction.h"

#include "platform/tables/session/session_state.h"

namespace dms {

Transaction::Transaction(DataSession& session, Kind kind, const QString& operation) : session_(session) {
    DataSession::State& state = *session.state_;
    if (!state.transaction)
        state.transaction.emplace(state, kind, operation);
    else if (kind == Kind::Bulk)
        throw Error(kOperationFailed, "Hromadný zápis nelze zahájit uvnitř jiné transakce.");
    state.transaction->beginLevel();
}

Transaction::~Transaction() {
    rollback();
}

void Transaction::commit() {
    if (!open_)
        throw Error(kOperationFailed, "Transakce již skončila.");
    auto& transaction = session_.state_->transaction;
    // Asked before commitLevel() closes the level, because the answer decides whether the shared
    // transaction is destroyed afterwards.
    const bool outermost = transaction->isOutermost();
    try {
        transaction->commitLevel();
    } catch (...) {
        rollback();
        throw;
    }
    open_ = false;
    if (outermost)
        transaction.reset();
}

void Transaction::rollback() {
    // Clearing the flag first makes the destructor do nothing after commit() or an earlier
    // rollback().
    if (!std::exchange(open_, false))
        return;
    auto& transaction = session_.state_->transaction;
    const bool outermost = transaction->isOutermost();
    transaction->rollBackLevel();
    if (outermost)
        transaction.reset();
}

}  // namespace dms
