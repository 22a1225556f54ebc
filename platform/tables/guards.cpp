#include "platform/tables/guards.h"

#include "platform/os/paths.h"
#include "platform/tables/cursor/cursor_state.h"

namespace dms {

KeepPosition::KeepPosition(Cursor& cursor)
    : session_(cursor.session()),
      alias_(cursor.alias()),
      row_(cursor.recordNumber()),
      order_(cursor.order()),
      filter_(cursor.filter()),
      filterSerial_(cursor.state_->filterSerial) {}

KeepPosition::~KeepPosition() {
    Cursor* cursor = session_.find(alias_);
    if (!cursor)
        return;
    // With its old serial, an untouched filter leaves the cursor's revision as it was.
    if (std::exchange(cursor->state_->filterSerial, filterSerial_) != filterSerial_)
        cursor->state_->filter = std::move(filter_);
    try {
        if (order_.tag.isEmpty() || cursor->hasTag(order_.tag))
            cursor->setOrder(order_);
        cursor->goTo(row_);
    } catch (const Error& error) {
        // The cursor stays where it is, changes included, and its next move meets the fault again.
        qWarning("%s", error.what());
    }
}

ReleaseLocks::~ReleaseLocks() {
    if (Cursor* cursor = session_.find(alias_))
        cursor->unlockAll();
}

Cursor& OpenTables::use(const QString& path, const OpenOptions& options) {
    if (Cursor* open = session_.find(options.alias.isEmpty() ? stemOf(path) : options.alias))
        return *open;
    return own(session_.open(path, options));
}

Cursor& OpenTables::own(Cursor& cursor) {
    aliases_ << cursor.alias();
    return cursor;
}

void OpenTables::closeAll() {
    for (const QString& alias : std::exchange(aliases_, {}))
        session_.close(alias);
}

}  // namespace dms
