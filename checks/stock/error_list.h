#pragma once

#include <QHash>

#include "checks/stock/moving_average.h"
#include "platform/suite/context.h"

namespace dms {

/// The host's list of stock errors, `LChyby` among the workstation's temporary files. A row names either a
/// movement (`zaz_id`) or, without one, an item (`polozid`) whose average price the rebuild may correct.
class StockErrorList {
public:
    static constexpr auto kAlias = "lchyby";

    /// Opens the list in the context's session; a missing one is made empty.
    static Cursor& open(const Context& context);
    /// Makes an empty list in place of any that is there, and opens it.
    static Cursor& create(const Context& context);

    /// What the list says now about one item. Without a list, it says nothing.
    StockErrorList(Cursor* list, qint64 poloz_id);

    MovementVerdict verdictOn(qint64 movementId) const {
        return verdicts_.value(movementId, MovementVerdict::NotListed);
    }
    bool listsItem() const { return itemRow_ != 0; }
    /// Writes into the item's row.
    void noteOutcome(const QString& outcome);

private:
    Cursor* list_;
    QHash<qint64, MovementVerdict> verdicts_;
    RecordNumber itemRow_ = 0;
};

}  // namespace dms
