/*
 * Lists the discount groups of one warehouse and, in pick mode, starts on the requested group. The
 * presence of an input selects the mode; showList then shows the input's warehouse, or the current
 * one without an input.
 */
#include "servisw/forms/code_lists/frmsklad_rs.h"

namespace dms {
namespace {

constexpr int kBrandWithMarketingCodes = 600;

CodeListDesign discountGroupsDesign() {
    return {.formName = "frmsklad_rs",
            .database = kWarehouseDatabase,
            .table = "sklad_rs",
            .order = "srabatssu",
            .columns = {{"rs", "10610251", "txtRs"},
                        {"smarkkod", "10631996", "txtSmarkkod"},
                        {"stext", "106514", "txtStext", CodeListColumn::kStretched},
                        {"pnbn", "10610252", "txtPnbn"},
                        {"pnen", "10610253", "txtpnen"}}};
}

}  // namespace

// input.has_value() is read before input_ takes the value over, since bases are built before
// members.
frmsklad_rs::frmsklad_rs(Context& caller, std::optional<DiscountGroupPick> input)
    : WarehouseListForm(caller, discountGroupsDesign(), input.has_value(), caller.text("10610254")),
      input_(std::move(input)) {}

void frmsklad_rs::showList() {
    const int current = context().warehouse().sklad_id;
    showWarehouse(input_ ? input_->sklad_id : current, current);
    // The key starts with the warehouse, so the same rs in another warehouse is not matched.
    if (input_)
        seekRow(warehouseKey(input_->sklad_id) + input_->rs);
}

void frmsklad_rs::nast_form() {
    showColumn("smarkkod", toSklad.znacka_id == kBrandWithMarketingCodes);
}

}  // namespace dms
