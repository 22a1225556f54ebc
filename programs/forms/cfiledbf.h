#pragma once

#include "platform/widgets/form.h"
#include "programs/tables/table_upkeep.h"

class QBoxLayout;

namespace dms {

/// Table maintenance: lists the tables of the data root with their state, rebuilds a table's index and
/// removes its deleted rows.
class cfiledbf : public Form {
public:
    enum Mode { kListOnly = 0, kMaintenance = 1 };

    cfiledbf(Context& caller, Mode mode);

protected:
    bool Load() override;
    void createMembers() override;

private:
    void addActions(QBoxLayout& buttons);
    void packCurrent();
    /// Runs an upkeep step on the current table and tells how it ended.
    void treatCurrent(void (*step)(const Context&, const QString&), const QString& done);
    Cursor& list() const;

    Mode mode_;
};

/// Whether the user is the system user, or has that user's rights for a time.
bool isSystemUser(const HostConfiguration& host);

/// Shows the table maintenance to the system user, and nothing to anybody else.
void filedbf(Context& context);

}  // namespace dms
