#pragma once

#include <set>

#include "checks/ckontroly.h"
#include "servisw/forms/code_lists/warehouse_list_form.h"

namespace dms {

/// The marketing codes: the common ones, and those of each warehouse. Only the common codes and those of a
/// brand's master can be changed, and each save copies the master's to the brand's other warehouses. Pick
/// mode lists the current warehouse's codes together with the common ones.
class frmsklkat : public WarehouseListForm {
public:
    explicit frmsklkat(Context& caller, std::optional<MarketingCodePick> input = {});

    /// A copy that fails is reported and changes no other warehouse; the save itself stands.
    bool recsave(bool llAll = false, QWidget* loObj = nullptr) override;

    ckontroly Ckontroly{context()};  ///< for the host's checks

protected:
    bool tableFailed(const Error& error) override;
    bool Load() override;
    void createMembers() override;
    void showList() override;
    bool listsRowsOf(int sklad_id) const override;
    void warehouseShown() override;
    bool isEditable() const override;

private:
    /// The shown warehouse, and those whose rows are pending.
    std::set<int> warehousesBeingSaved() const;
    void copyCodesOf(int sklad_id);
    void importPartTypes();

    std::optional<MarketingCodePick> input_;
    Button* cmdPodskupina_ = nullptr;  ///< opens the subgroups
    Button* cmdPartTypes_ = nullptr;
};

}  // namespace dms
