#pragma once

#include "Didir214/order/open_order.h"

// The two things that a run waits for, each for a minute at most.
namespace dms {

/// The record ids of one run.
class RecordIds {
public:
    explicit RecordIds(Context& context) : context_(context) {}

    /// Asks the shared counter again and again; 0 when the minute is over. Once it has waited in vain it asks
    /// only once for each id, so that a long list does not wait a minute for every row.
    qint64 tryNext();
    /// Throws kRecordLocked in place of giving 0.
    qint64 next();

private:
    Context& context_;
    bool waitedInVain_ = false;
};

/// One user's turn at adding rows to a job order. A row that is not there yet cannot be locked, so without
/// turns two users could both find a position missing and both book it. The turn is a lock in a file of the
/// module's own: it is in no host user's way, and it ends with this object or with its process.
class OrderTurn {
public:
    explicit OrderTurn(const OpenOrder& order);

    bool granted() const { return granted_; }

private:
    std::unique_ptr<File> file_;
    bool granted_;
};

}  // namespace dms
