#pragma once

#include <QStringList>

// The names under which the transfers write. The error log and the next start of the import use them to tell
// of a transfer that a kill cut short.
namespace dms::import_operation {

inline const QString kStockCards = "Import skladových karet";
inline const QString kCustomers = "Import zákazníků";
inline const QString kVehicles = "Import vozidel";
inline const QString kPriceList = "Import ceníku";

inline QStringList all() {
    return {kStockCards, kCustomers, kVehicles, kPriceList};
}

}  // namespace dms::import_operation
