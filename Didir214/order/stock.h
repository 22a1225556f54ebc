#pragma once

#include "platform/suite/context.h"

namespace dms {

/// The warehouse that the inspections draw on, and its price list.
class InspectionStock {
public:
    static constexpr auto kPriceListAlias = "CENIK";

    /// The branch's warehouse where `nast_214` names one, else the first of the make; 0 for a branch's
    /// warehouse that does not exist. Nothing when the make has no warehouse.
    static std::optional<int> chooseWarehouse(const Context& context);
    /// Relative to the data root.
    static QString priceListPath(int sklad_id);

    /// Over the host's `sklad` and the open price list.
    InspectionStock(DataSession& session, int sklad_id) : session_(session), sklad_id_(sklad_id) {}

    int sklad_id() const { return sklad_id_; }
    /// The stock item of a part, freshly read. Past the end, reading as zeros, when it is not stocked.
    Cursor& item(const QString& sjkpov) const;
    /// The same for its row of the price list.
    Cursor& listed(const QString& sjkpov) const;

    /// What is in stock and not reserved.
    static Decimal available(const Row& item) { return item.number("skusy") - item.number("srezer"); }

private:
    DataSession& session_;
    int sklad_id_;
};

}  // namespace dms
