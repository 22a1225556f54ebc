#pragma once

// The landmarks of the sample data; docs/sample-data.md tells which rule each of them shows.
namespace dms::sample {

// Users.
inline constexpr int kAdvisor = 1;      ///< every right
inline constexpr int kStorekeeper = 2;  ///< every right
inline constexpr int kApprentice = 3;   ///< reads only, and may not export

// Job orders.
inline constexpr char kOrdinaryOrder[] = "Z260101";     ///< nothing booked, reserved or filed yet
inline constexpr char kCalculationOrder[] = "K260102";  ///< claims material instead of reserving it
inline constexpr char kFiledOrder[] = "Z260103";        ///< holds an inspection, partly carried out
inline constexpr char kTwoVariantsOrder[] = "Z260104";  ///< holds a code and km that two variants share
inline constexpr char kAssistanceOrder[] = "Z260105";   ///< the vehicle was sold seven years ago
inline constexpr char kDiscountOrder[] = "Z260106";     ///< a fleet customer with prices of its own
inline constexpr char kUnknownVinOrder[] = "Z260107";   ///< no pattern of the catalogue fits the VIN
inline constexpr char kWarrantyOrder[] = "Z260108";     ///< the vehicle has had three inspections

// Parts of the main warehouse.
inline constexpr char kEngineOil[] = "KV9000530";   ///< plenty in stock; kFiledOrder has reserved 4.5
inline constexpr char kIssuedPart[] = "KV1012001";  ///< plenty in stock; one was issued to kFiledOrder
inline constexpr char kShortPart[] = "KV1102001";   ///< two in stock, where the inspection needs four
inline constexpr char kWronglyReservedPart[] = "KV1202001";  ///< its card says 3, its reservations 1
inline constexpr char kUnbalancedPart[] = "KV2012001";       ///< its card says 8, its movements and batches 6
inline constexpr char kUnstockedPart[] = "KV1212001";        ///< only in the price list

/// The warehouse of the make that the inspections serve, and the one that the host starts in.
inline constexpr int kMainWarehouse = 1;

}  // namespace dms::sample
