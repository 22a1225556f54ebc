#pragma once

#include "servisw/forms/code_lists/warehouse_list_form.h"

namespace dms {

/// The discount groups of each warehouse. In pick mode the caption and the marketing-code column follow the
/// current warehouse, whichever one is listed.
class frmsklad_rs : public WarehouseListForm {
public:
    explicit frmsklad_rs(Context& caller, std::optional<DiscountGroupPick> input = {});

    /// Shows the marketing code for the one brand whose groups carry it.
    void nast_form();

protected:
    void showList() override;
    void warehouseShown() override { nast_form(); }

private:
    std::optional<DiscountGroupPick> input_;
};

}  // namespace dms
