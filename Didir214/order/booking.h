#pragma once

#include "Didir214/lists/labour_list.h"
#include "Didir214/order/open_order.h"

namespace dms {

/// One labour rate on offer.
struct LabourRate {
    Decimal bhodc;    ///< charged for a time unit
    Decimal bhodm;    ///< the second rate, passed on to booked positions
    int profese = 0;  ///< profession
    QString popis;    ///< as the rate list shows it
};

/// Books the labour list into the job order's positions, `aopozice`.
class Booking {
public:
    Booking(const OpenOrder& order, LabourList& list) : order_(order), list_(list) {}

    /// Booked: marks and ticks the rows that the job order has.
    void vykazano();
    /// Book: adds the ticked rows that the job order lacks and cancels the unticked ones that it has, all or
    /// nothing. `mechanic` is a personal number, or 0. False when nothing was changed; the rows then keep
    /// their marks, and the user has been told of a refused lock.
    bool vykazat(const LabourRate& rate, int mechanic);

private:
    enum class Outcome { Done, Refused, NotCommitted };

    Outcome run(const LabourRate& rate, int mechanic);
    bool changeRows(const LabourRate& rate, int mechanic);
    bool findPosition(const Row& row) const;
    bool cancel(const Row& row) const;
    Record newPosition(const Row& row, const LabourRate& rate, zak_slevy* discounts) const;
    void addTimes(Record& position, int mechanic) const;

    const OpenOrder& order_;
    LabourList& list_;
};

}  // namespace dms
