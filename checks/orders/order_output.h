#pragma once

#include "checks/orders/order_lists.h"
#include "kvu_libs/classlbs/cforms/filter/condition.h"

// Printing and sending purchase orders.
namespace dms {

/// Conditions that must all hold; none picks every row of every warehouse. Each names a field of the table,
/// or `zvol`: the tick of the row's order, which also leaves out the orders that are not listed.
using OrderCondition = std::vector<Condition>;

/// Makes the cursor `cSkobjed`: the lines that meet the condition, by order number and line number. Each has
/// its header's fields, with "_hl" behind the names that the line has too, and its item's storage place
/// `smisto`.
Cursor& makeOrderPrintCursor(Context& context, const OrderLists& lists, const OrderCondition& condition);

/// Asks the support program to send each order that meets the condition, in the order of their numbers.
/// Without that program nothing is sent.
void sendOrders(Context& context, const OrderLists& lists, const OrderCondition& condition);

}  // namespace dms
