#pragma once

#include "checks/stock/consistency.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"

namespace dms {

/// The head of the repair form: the current row of `sklad`, and its quantity by the item, the card and the
/// batches.
class BalancePanel : public Container {
public:
    explicit BalancePanel(QWidget* parent);

    void display(const StockBalance& balance);

private:
    struct Figure {
        Label* label;
        TextBox* box;
    };

    Figure addFigure(const QString& name, const QString& caption);

    Figure stock_{};
    Figure card_{};
    Figure batches_{};
    Figure value_{};
    Label* mismatch_;
};

}  // namespace dms
