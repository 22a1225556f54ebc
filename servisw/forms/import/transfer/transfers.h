#pragma once

#include "platform/suite/context.h"
#include "servisw/forms/import/progress.h"

// The four transfers write the rows of an import cursor into the host's tables. Each needs its targets
// exclusively and takes effect as a whole: one that throws, or whose process is killed, leaves every table as
// it was. Its error names the busy table or the row that failed.
namespace dms {

/// What every transfer works with.
struct TransferRequest {
    const Context& context;
    const Cursor& rows;  ///< the import cursor; rows marked deleted are passed over
    ImportProgress& progress;
};

enum class TargetRows { Keep, Discard };

/// Makes stock items of one warehouse, with a quantity of 0, and one pre-receipt that brings their quantities
/// in. Discarding empties the cards, movements, receipts, issues, reservations, order lines and stocktaking
/// of all warehouses, and restarts their counters.
void transferStockCards(const TransferRequest& request, int sklad_id, TargetRows existing);

/// Replaces the customer register, with addresses, contacts, connections and bank accounts.
void transferCustomers(const TransferRequest& request);

/// Replaces the vehicle register and its makes. Owners are found among the customers by company number.
void transferVehicles(const TransferRequest& request);

/// The price list that an import fills when the user has chosen none.
inline constexpr char kDefaultPriceList[] = "CEN_010";

/// Appends to the price list of that file name, which has no folder and no extension.
void transferPriceList(const TransferRequest& request, const QString& name, TargetRows existing);

}  // namespace dms
