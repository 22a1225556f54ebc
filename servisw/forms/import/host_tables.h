#pragma once

// The host's tables that both the loads and the transfers name, under the data root.
namespace dms::import_tables {

inline constexpr char kStockItems[] = "sklady\\sklad";
inline constexpr char kPreReceiptLines[] = "sklady\\spkarty";
inline constexpr char kCustomers[] = "zakaznik\\zakaz_ev";
inline constexpr char kAddresses[] = "zakaznik\\zakadr_d";
inline constexpr char kConnections[] = "zakaznik\\zakaz_ts";
inline constexpr char kBankAccounts[] = "zakaznik\\zakuct_d";
inline constexpr char kVehicles[] = "vozidla\\vozid_ev";
/// All price lists have its fields.
inline constexpr char kFirstPriceList[] = "servis\\ceniky\\cen_010";

}  // namespace dms::import_tables
