#pragma once

#include "checks/stock/editable_view.h"

// The rows of one stock item as the repair lists them.
namespace dms {

/// Visits the rows of `table` that carry `poloz_id`, oldest `ddat` first; rows of one date keep the table's
/// order. The id 0 visits nothing: the rows that carry it are orphans, not the movements of an item.
void visitRowsOfItem(const Cursor& table, qint64 poloz_id, const EditableView::Visit& visit);

/// The code by which the list of movements shows each movement: the function of its kind in `skodpoh`
/// (`sfunkce`, such as "P" for a receipt), then the kind's number `skod`. A kind that `skodpoh` lacks shows
/// only its number. The kinds are read once, here.
std::function<Value(const Row&)> movementCodes(const Cursor& skodpoh);

}  // namespace dms
