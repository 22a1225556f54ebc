#include "platform/widgets/controls/button.h"

#include <QKeyEvent>

#include "platform/widgets/appearance.h"

namespace dms {

Button::Button(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent), Control(*this, name) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        runHook([this] {
            if (form().isCancelButton(this) || form().finishEntry())
                Click();
        });
    });
}

void Button::setPicture(const QString& name) {
    setIcon(name.isEmpty() ? QIcon() : picture(name));
    pictureName_ = name;
}

void Button::Click() {
    if (const auto action = onClick)  // a copy, because the action may replace itself
        action();
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(*event))
        click();
    else
        QPushButton::keyPressEvent(event);
}

}  // namespace dms
