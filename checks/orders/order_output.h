#pragma once

#include "checks/orders/order_lists.h"
#include "kvu_libs/classlbs/cforms/filter/condition.h"

// Printing and sending purchase orders.
namespace dms {

/// Conditions that must all hold; none picks every row of every warehouse. Each names a field of the table,
/// or `zvol`: the tick of the row's order, which also leaves out the orders that are not listed.
using OrderCondition = std::vector<Condition>;

/// Which orders of the warehouse a print or a send takes. The numbers are those of the choice that offers
/// them.
enum class OrderScope { Current = 1, Ticked = 2, All = 3 };

/// The conditions for the orders of warehouse `sklad_id` that `scope` takes: the current row of `orders`, its
/// ticked rows, or every order of the warehouse.
OrderCondition ordersInScope(const TickList& orders, int sklad_id, OrderScope scope);

/// The report that prints the orders of the current warehouse: its make's own `skobjed<znacka_id>.frx` where
/// there is one, else `skobjed1.frx`.
QString orderReport(const Context& context);

/// Makes the cursor `cSkobjed`: the lines that meet the condition, by order number and line number. Each has
/// its header's fields, with "_hl" behind the names that the line has too, and its item's storage place
/// `smisto`.
Cursor& makeOrderPrintCursor(Context& context, const OrderLists& lists, const OrderCondition& condition);

/// Asks the support program to send each order that meets the condition, in the order of their numbers.
/// Without that program nothing is sent.
void sendOrders(Context& context, const OrderLists& lists, const OrderCondition& condition);

}  // namespace dms
