#include "kvu_libs/classlbs/ccontrols/protocol.h"

#include "kvu_libs/classlbs/ccontrols/data_controls.h"

namespace dms {
namespace {

/// The marks of a widget that has none of its own; as its child they live as long as it does.
struct AttachedMarks : QObject, ControlMarks {
    using QObject::QObject;
};

}  // namespace

ControlMarks& marksOf(QWidget& widget) {
    if (auto* own = dynamic_cast<ControlMarks*>(&widget))
        return *own;
    for (QObject* child : widget.children()) {
        if (auto* attached = dynamic_cast<AttachedMarks*>(child))
            return *attached;
    }
    return *new AttachedMarks(&widget);
}

bool enabledState(const QWidget& widget) {
    const auto* box = dynamic_cast<const ctextbox*>(&widget);
    return !widget.testAttribute(Qt::WA_ForceDisabled) && !(box && box->isLentToMouse());
}

void setEnabledState(QWidget& widget, bool enabled) {
    if (auto* box = dynamic_cast<ctextbox*>(&widget))
        box->setEnabled(enabled);
    else
        widget.setEnabled(enabled);
}

void reportChange(const ValueChange& change) {
    if (auto* listener = change.control.formAs<ChangeListener>())
        listener->objlostfocus(change);
}

}  // namespace dms
