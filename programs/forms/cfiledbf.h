#pragma once

#include "platform/widgets/form.h"
#include "programs/tables/table_upkeep.h"

class QBoxLayout;

namespace dms {

/// Table maintenance: lists the tables of the data root with their state, rebuilds a table's index and
/// removes its deleted rows.
class cfiledbf : public Form {
public:
    /// In any other mode the form only lists.
    static constexpr int kMaintenance = 1;

    cfiledbf(Context& caller, int mode);

protected:
    bool Load() override;
    void createMembers() override;

private:
    void addActions(QBoxLayout& buttons);
    void packCurrent();
    /// Runs an upkeep step on the current table and tells how it ended.
    void treatCurrent(void (*step)(const Context&, const QString&), const QString& done);
    Cursor& list() const;

    int mode_;
};

/// Shows the table maintenance to the system user, and nothing to anybody else.
void filedbf(Context& context);

}  // namespace dms
