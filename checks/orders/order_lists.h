#pragma once

#include "platform/suite/context.h"

namespace dms {

/// A list whose rows the user can tick. The ticks live only in the list, and go when it is read again.
struct TickList {
    Cursor& rows;
    QString tickField;

    bool isTicked() const { return rows.number(tickField) != 0; }
    /// The current row, if there is one.
    void setTick(bool ticked) const;
    /// Every row that the filter shows. The current row stays current.
    void tickAll(bool ticked) const;
    /// Copies of the ticked rows that the filter shows.
    std::vector<Record> ticked() const;
    /// Of all rows, whatever the filter.
    int tickCount() const;
};

/// A state of order lines, as the warehouse names and colours it.
struct OrderState {
    QString kod_stav;
    QString caption;
    QString backcolor;  ///< a stored colour as text; may be empty
    QString forecolor;
};

/// The purchase orders of the current warehouse as two views in the context's session, with the tables behind
/// them: `vcskobjhl`, the orders that have a supplier, and `vcskobjed`, the lines of one order whose state
/// the warehouse knows. Both start empty.
class OrderLists {
public:
    static constexpr auto kAllStates = "99";

    /// Opens the tables, and leaves them to be closed with the session.
    explicit OrderLists(Context& context);
    OrderLists(const OrderLists&) = delete;
    OrderLists& operator=(const OrderLists&) = delete;

    /// Reads the orders, and goes to the first.
    void readOrders();
    /// Reads the lines of the current order.
    void readLines();
    /// The value of all the lines that were read, whatever the filter.
    const Decimal& total() const { return total_; }
    /// In the order of their codes.
    std::vector<OrderState> states() const;

    /// Only orders with a line in this state are read.
    QString lcKod_stav = kAllStates;

    Cursor& skobjhl;  ///< the headers
    Cursor& skobjed;  ///< the lines
    const TickList orders;
    const TickList lines;

private:
    Cursor& makeOrderView(DataSession& session);
    Cursor& makeLineView(DataSession& session);
    void fillOrders(Cursor& view);
    void fillLines(Cursor& view);

    Context& context_;
    Decimal total_;
};

}  // namespace dms
