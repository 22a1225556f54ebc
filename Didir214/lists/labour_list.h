#pragma once

#include "Didir214/catalogue/catalogue.h"
#include "Didir214/lists/work_list.h"

namespace dms {

/// `c_prohpoz`: the inspection's labour positions, with all fields of the catalogue's `prohpoz`.
class LabourList final : public OrderList {
public:
    static constexpr auto kAlias = "c_prohpoz";
    /// The profession of a position whose price is `pkcs`.
    static constexpr int kFixedPrice = 98;
    /// The code of the position that extends the assistance service.
    static constexpr auto kAssistance = "LUMO1";

    LabourList(const InspectionCatalogue& catalogue, int p_id, bool ticked);

    /// Adds the assistance position for a vehicle that was sold five to ten years ago.
    void offerAssistance(QDate sold, QDate today, bool ticked);
    /// Prices every row: by its fixed price, or else by this rate and its norm.
    void applyRate(const Decimal& rate);

    bool canTickAll() const override { return count(isTicked) < rows().recordCount(); }
    void tickAll() override { setTicks(true); }
    void untickAll() override { setTicks(false); }

    /// The state text of a row.
    static QString napln_akci(const Row& row);

private:
    QString stateText(const Row& row) const override { return napln_akci(row); }
    Decimal amount(const Row& row) const override { return row.number("cena"); }
};

}  // namespace dms
