#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/toolbars.h"

namespace dms {

/// A bar for a form's own buttons, beside the tools bar and the edit bar.
class ExtraButtons : public ButtonBar {
public:
    ExtraButtons(QWidget* parent, const QString& name) : ButtonBar(parent, name) {}

    /// Caption and tip are language keys; the caption may be empty.
    BarButton* addButton(const QString& name, const QString& picture, const QString& caption,
                         const QString& tip, std::function<void()> action) {
        auto* button = new BarButton(this, name, picture, caption);
        button->setTip(tip);
        button->onClick = std::move(action);
        add(button, static_cast<int>(buttons().size()) + 1);
        return button;
    }
};

}  // namespace dms
