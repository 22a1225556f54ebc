#pragma once

#include "platform/tables/cursor.h"

namespace dms {

/// What the code lists need of a row of `sklady`.
struct WarehouseEntry {
    int sklad_id = 0;
    QString nazev;      ///< name
    int znacka_id = 0;  ///< brand; 0: none
};

/// In stored order.
std::vector<WarehouseEntry> readWarehouses(Cursor& sklady);

/// A warehouse id as it begins the keys of the code lists.
QString warehouseKey(int sklad_id);

}  // namespace dms
