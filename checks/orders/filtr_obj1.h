#pragma once

#include "checks/orders/order_output.h"
#include "platform/widgets/controls/choices.h"
#include "platform/widgets/controls/text_box.h"

namespace dms {

/// Asks which orders of the current warehouse to print or send: the current one, the ticked ones or all, and
/// optionally only the rows that meet one condition on a field.
class filtr_obj1 : public Form {
public:
    enum Result { kCancelled = 0, kConfirmed = 1 };

    /// `browser` is the context of the order browser, and `table` the open table whose fields are offered.
    filtr_obj1(Context& browser, const TickList& orders, const QString& table, const QString& title);

    Result lnReturn = kCancelled;
    OrderCondition lcReturn;

protected:
    void createMembers() override;
    bool Init() override;

private:
    const Field* chosenField() const;
    Comparison comparison() const;
    OrderScope scope() const;
    void followField();
    void followComparison();
    OrderCondition condition() const;
    void confirm();

    const TickList& orders_;
    const Cursor& table_;
    OptionGroup* scope_ = nullptr;
    ComboBox* field_ = nullptr;
    ComboBox* comparison_ = nullptr;
    TextBox* value_ = nullptr;
};

}  // namespace dms
