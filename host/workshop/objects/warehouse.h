#pragma once

#include "platform/suite/context.h"

namespace dms {

/// `goSklad`: one row of the open table `sklady`. The user's choice is remembered between runs.
class WorkshopWarehouse : public CurrentWarehouse {
public:
    explicit WorkshopWarehouse(const Context& context) : context_(context) {}

    /// Throws kNameNotFound when there is no such warehouse, or the user has no right to it.
    void select(int id);
    /// The warehouse that save_inf() stored, or else `usual`.
    void selectRemembered(int usual);
    bool isAllowed(int id) const;

    void save_inf() override;

private:
    QString memoryPath() const { return context_.userFolder() + "sklad.txt"; }

    const Context& context_;
};

}  // namespace dms
