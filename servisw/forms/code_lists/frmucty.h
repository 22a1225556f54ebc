#pragma once

#include "checks/ckontroly.h"
#include "servisw/forms/code_lists/warehouse_list_form.h"

namespace dms {

/// The accounts of each warehouse. An account can become the main one only while its warehouse has none, and
/// Storno reports the warehouses that are left without one.
class frmucty : public WarehouseListForm {
public:
    explicit frmucty(Context& caller, std::optional<AccountPick> input = {});

    bool recsave(bool llAll = false, QWidget* loObj = nullptr) override;
    void grdprint() override;

    ckontroly Ckontroly{context()};

protected:
    void createMembers() override;
    void showList() override;
    bool listsRowsOf(int sklad_id) const override;
    void warehouseShown() override;
    void editingBegan() override;
    void beforeStorno() override { Ckontroly.kon_sucty(this); }

private:
    /// Of the shown warehouse, whatever a quick filter hides.
    std::vector<RecordNumber> mainAccounts() const;

    std::optional<AccountPick> input_;
    std::vector<RecordNumber> mainAccounts_;  ///< as the warehouse was shown
    bool defHlavni_ = false;   ///< the shown warehouse has a main account; deleting it does not clear this
    bool ucetHlavni_ = false;  ///< the row in the panel was the main account when the panel opened
};

}  // namespace dms
