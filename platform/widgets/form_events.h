#pragma once

#include <QPointer>
#include <vector>

#include "platform/widgets/control.h"

namespace dms {

/// Turns the focus changes, keys and mouse events of one form's widgets into the hooks of the form and of its
/// controls.
class FormEvents : public QObject {
public:
    explicit FormEvents(Form& form);

    /// See Form::finishEntry().
    bool finishEntry();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool deliver(QWidget& receiver, QEvent& event);
    bool isPassedUp(QWidget& receiver, const QEvent& key);
    bool deliverKey(QWidget& receiver, const QKeyEvent& key);

    /// Leaves and enters controls until entered_ agrees with the focus, wherever the hooks send it meanwhile.
    void followFocus();
    Control* nextToEnter() const;
    void enter(Control& control);
    void leave(Control& control);

    Form& form_;
    std::vector<QPointer<QWidget>> entered_;  ///< outermost first
    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> nextKeyReceiver_;
};

}  // namespace dms
