#pragma once

#include "checks/orders/order_lists.h"

// What the order browser writes. Each change is one transaction: when it throws, nothing has changed. None
// reads the lists again.
namespace dms {

/// Deletes the ticked orders with their lines in the same warehouse: those that carry the order's number or,
/// for an order without a number, its id.
void deleteTickedOrders(const OrderLists& lists);

/// Deletes the ticked lines. Their header keeps its count.
void deleteTickedLines(const OrderLists& lists);

/// Counts the numbered lines of the warehouse into their headers, and makes a header for each number whose
/// lines have none.
void rebuildOrderHeaders(const OrderLists& lists, const CurrentWarehouse& warehouse);

}  // namespace dms
