#pragma once

#include "checks/repair/balance_panel.h"
#include "checks/repair/repair_form.h"

namespace dms {

/// The check and repair of a stock item: all items on the first page, the current one's movements and batches
/// on the other two, and above them how the three agree. The form refuses to start when the host's error list
/// can be neither opened nor made.
///
/// The close button gives `llRetval` true and `lnReturn` 0; Next gives false and 1.
class frmstav : public StockRepairForm {
public:
    /// `llNext` offers the Next button.
    frmstav(Context& caller, qint64 poloz_id, bool llNext);

    void grddefault() override;

    SortingGrid* toGrid1 = nullptr;  ///< items
    SortingGrid* toGrid2 = nullptr;  ///< movements
    SortingGrid* toGrid3 = nullptr;  ///< batches

protected:
    bool Load() override;
    void createMembers() override;
    void designColumns(SortingGrid& grid) override;
    void showBalance(const StockBalance& balance) override;
    bool resultOfClosing() override { return true; }

private:
    void openCardView();

    bool llNext_;
    std::optional<EditableView> card_;
    std::optional<EditableView> batches_;
    BalancePanel* cntHlavicka_ = nullptr;
};

}  // namespace dms
