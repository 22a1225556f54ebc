#pragma once

#include "tests/Didir214/advisor.h"

namespace dms {

/// A user in a process of his own. He waits for locks, and in real time, so that the others get on meanwhile.
class Workstation {
public:
    /// Those with odd numbers buffer their tables.
    Workstation(const QString& folder, int number);

    /// Opens that variant on the job order for the length of `work`.
    void workOn(const QString& czak, int p_id, const std::function<void(Inspection&)>& work);

    Advisor user;
};

/// No two rows that the inspections write share an id or a key, be they deleted or not.
void expectUniqueIds(TestWorkshop& workshop);

}  // namespace dms
