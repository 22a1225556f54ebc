#pragma once

#include <QPushButton>

#include "platform/widgets/control.h"

namespace dms {

class Button : public QPushButton, public Control {
public:
    explicit Button(QWidget* parent, const QString& name = {}, const QString& caption = {});

    /// See picture().
    void setPicture(const QString& name);
    const QString& pictureName() const { return pictureName_; }

    /// What a click does: by default onClick. Calling it works even while the button is hidden or disabled.
    virtual void Click();

    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString pictureName_;
};

}  // namespace dms
