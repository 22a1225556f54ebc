#pragma once

#include "Didir214/lists/material_list.h"
#include "Didir214/order/waiting.h"

namespace dms {

/// Reserves the material list for an ordinary job order.
///
/// An item's reserved quantity, `sklad.srezer`, is the sum of its rows in `skrezer`. The two are checked and
/// changed under the item's lock, in one transaction for each item, and are written through the host's
/// buffers before that lock is given up. An item for which the sum does not hold is left alone.
class Reservations {
public:
    Reservations(const OpenOrder& order, const InspectionStock& stock, MaterialList& list)
        : order_(order), stock_(stock), list_(list) {}

    /// Reserved: reads the state of every row. With `pretick`, rows that could be reserved are ticked.
    void rezervovano(bool pretick);
    /// Reserve: reserves what the job order lacks of the ticked rows, and cancels its reservations of the
    /// unticked ones. Parts that are short, in error or not stocked are passed over. False when an item
    /// failed or a lock was refused; the user has been told, and the other items are done.
    bool rezervovat();

private:
    /// What one run carries from item to item.
    struct Run {
        std::unique_ptr<zak_slevy> discounts;
        RecordIds ids;
        QString cErrorMessage;
        bool lockRefused = false;
    };

    bool reserve(const Row& row, Run& run) const;
    bool cancel(const Row& row, Run& run) const;
    void readState(const Row& row, std::optional<bool> tick, bool pretick = false);

    Record keyOf(const Row& item) const;
    Decimal reservedForOrder(const Row& item) const;
    Decimal reservedForAll(const Row& item) const;
    Decimal issuedToOrder(const Row& item) const;
    Decimal reservable(const Row& row, const Row& item) const;
    bool addsUp(const Row& item) const;
    bool addsUpWithoutLock(Cursor& item) const;

    const OpenOrder& order_;
    const InspectionStock& stock_;
    MaterialList& list_;
};

}  // namespace dms
