#pragma once

#include "platform/suite/host_objects.h"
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

/// Those of `all` that the user may open by the rights in `rights`, in the same order.
std::vector<WarehouseEntry> enterableWarehouses(const HostConfiguration& rights,
                                                const std::vector<WarehouseEntry>& all);

/// A warehouse id as it begins the keys of the code lists.
QString warehouseKey(int sklad_id);

}  // namespace dms
