#pragma once

#include "Didir214/catalogue/catalogue.h"
#include "Didir214/lists/work_list.h"
#include "Didir214/order/stock.h"

namespace dms {

/// `c_material`: the inspection's parts, with all fields of the catalogue's `material`. `objcis` is the order
/// number that the catalogue prescribes and `sjkpov` the one in use; `skusy` is the quantity needed,
/// `skladem` that in stock and `dispo` that available.
class MaterialList final : public OrderList {
public:
    static constexpr auto kAlias = "c_material";

    /// Starts empty. `claimed`: the job order is a calculation.
    MaterialList(const InspectionCatalogue& catalogue, const Cursor& fluids, bool claimed);

    /// Fills the list anew from the catalogue, every row ticked.
    void select_materialu(int p_id);
    /// Puts in the order numbers that the workshop uses for the prescribed fluids.
    void napln_sjkpov(Cursor& fluids);
    /// Takes every row's price, from the preferred source unless that has none, and its quantity in stock.
    void natahni_cenu_materialu(const InspectionStock& stock, bool preferPriceList);

    /// The item's reserved quantity is not the sum of its reservations.
    static bool isInError(const Row& row) { return row.logical("chyba"); }
    static bool isIssued(const Row& row) { return row.logical("vydano"); }
    static bool isShort(const Row& row) { return row.number("dispo") < row.number("skusy"); }
    static bool canChangeTick(const Row& row) { return canTick(row) && !isIssued(row); }
    /// Some row is in error.
    bool lBylaNekdeChyba() const { return count(isInError) > 0; }

    bool canTickAll() const override;
    void tickAll() override { setTicks(true, canTick); }
    void untickAll() override { setTicks(false, std::not_fn(isIssued)); }

    /// The state text of a row on an ordinary job order, and on a calculation.
    static QString napln_akci_mater(const Row& row);
    static QString napln_akci_mater_kalkulace(const Row& row);

private:
    static bool canTick(const Row& row) { return !isInError(row) && (isDone(row) || !isShort(row)); }
    static Structure listStructure(const Cursor& material, const Cursor& fluids);
    QString stateText(const Row& row) const override;
    Decimal amount(const Row& row) const override { return row.number("cena") * row.number("skusy"); }

    const InspectionCatalogue& catalogue_;
    bool claimed_;
};

}  // namespace dms
