#pragma once

#include "kvu_libs/classlbs/ccalc/calculator.h"
#include "kvu_libs/classlbs/ccontrols/csparam.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"

class QGridLayout;

namespace dms {

/// The calculator's window. OK and Storno only hide it, so its memory lasts from one use to the next. Enter
/// is equals; Esc clears, and on the neutral display cancels.
class cfrmcalc : public csparam {
public:
    explicit cfrmcalc(Context& caller) : csparam(caller, "cfrmcalc", Session::Private) {}

    Calculator calculator;
    int lnReturn = 0;  ///< 1 after OK, unless the display shows an error
    Decimal lnRetval;  ///< the number that OK handed back

    void refresh() override;

protected:
    bool Load() override;
    void createMembers() override;
    bool KeyPress(const QKeyEvent& key) override;
    void showEvent(QShowEvent* event) override;

private:
    using Action = std::function<void(Calculator&)>;

    void createDisplay();
    void createKeys();
    Button* addKey(int row, int column, const QString& name, const QString& face, const Action& action,
                   QChar typed = {});
    void press(const Action& action);
    void finish(std::optional<Decimal> result);

    ctextbox* txtText_ = nullptr;
    Button* equals_ = nullptr;
    QGridLayout* keys_ = nullptr;
    std::map<QChar, Button*> typedKeys_;
};

/// The member through which a form's number boxes open the application's one calculator, `goCalc`. That goes
/// when any form with such a member is released.
class ocalc : public QWidget, public Control, public CalculatorStarter {
public:
    explicit ocalc(Form& form);

    /// The form is not told of the change.
    void mcalc(TextBox* box) override;

protected:
    void Destroy() override;
};

/// For HostVariables::addCalculator.
void addCalculatorTo(Form& form);

}  // namespace dms
