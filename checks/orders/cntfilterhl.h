#pragma once

#include "checks/orders/order_lists.h"
#include "platform/widgets/controls/button.h"

namespace dms {

/// A colour that a table holds as a number in a text; invalid when it holds none.
QColor colourInText(const QString& stored);

/// A status button of the order browser: a sample of the state's colours, and its name. Of the buttons in one
/// container, the one pressed last stays down. A press goes to the form's StateFilter.
class cntFilterhl : public Button {
public:
    /// `plainBack` stands in for a state without a back colour.
    cntFilterhl(QWidget* parent, const QString& name, const OrderState& state, const QColor& plainBack);

    void Click() override;

    const QString lcKod_stav;
};

}  // namespace dms
