#include "platform/widgets/control.h"

#include <QScopedValueRollback>

#include "platform/values/text.h"

namespace dms {
namespace {

Form* formAround(const QWidget& widget) {
    for (QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget())
        if (auto* form = dynamic_cast<Form*>(outer))
            return form;
    return nullptr;
}

void collectControls(const QWidget& parent, std::vector<Control*>& found) {
    for (QObject* child : parent.children()) {
        if (auto* control = dynamic_cast<Control*>(child))
            found.push_back(control);
        else if (child->isWidgetType() && !dynamic_cast<Form*>(child))
            collectControls(*static_cast<QWidget*>(child), found);
    }
}

}  // namespace

Control::Control(QWidget& widget, const QString& name) : widget_(widget) {
    widget.setObjectName(name);
    if (Form* owner = formAround(widget))
        sequence_ = ++owner->controlsMade_;
}

Control::~Control() {
    // The widget outlives this part of the object, and still sends signals while it is taken apart.
    QObject::disconnect(&widget_, nullptr, &widget_, nullptr);
}

Form& Control::form() const {
    if (Form* owner = formAround(widget_))
        return *owner;
    throw Error(kInvalidArgument, QString("Prvek %1 neleží na formuláři.").arg(widget_.objectName()));
}

Control* Control::container() const {
    return controlAt(widget_.parentWidget());
}

void Control::start() {
    forEachControlIn(widget_, [](Control& inner) { inner.start(); });
    if (std::exchange(started_, true))
        return;
    prepareStart();
    Init();
    // Init may have made more of them.
    forEachControlIn(widget_, [](Control& inner) { inner.start(); });
}

void Control::end() {
    if (std::exchange(started_, false))
        form().guarded([this] { Destroy(); });
    forEachControlIn(widget_, [](Control& inner) { inner.end(); });
}

void Control::refresh() {
    Form& owner = form();
    if (refreshing_ || owner.isReleased())
        return;
    const QScopedValueRollback busy(refreshing_, true);
    if (onRefresh)
        owner.guarded(onRefresh);
    forEachControlIn(widget_, [&](Control& inner) { owner.guarded([&] { inner.refresh(); }); });
}

bool Control::runHook(const std::function<void()>& hook) const {
    Form* owner = formAround(widget_);
    return owner && !owner->isReleased() && (!hook || owner->guarded(hook));
}

std::vector<Control*> controlsIn(const QWidget& parent) {
    std::vector<Control*> controls;
    collectControls(parent, controls);
    std::erase_if(controls, [](const Control* control) { return control->isInnerPart(); });
    std::ranges::stable_sort(controls, {}, &Control::sequence_);
    return controls;
}

void forEachControlIn(const QWidget& parent, const std::function<void(Control&)>& visit) {
    std::vector<QPointer<QWidget>> widgets;
    for (const Control* control : controlsIn(parent))
        widgets.emplace_back(&control->widget());
    for (const auto& widget : widgets)
        if (auto* control = dynamic_cast<Control*>(widget.data()))
            visit(*control);
}

Control* controlAt(QWidget* widget) {
    for (; widget && !dynamic_cast<Form*>(widget); widget = widget->parentWidget())
        if (auto* control = dynamic_cast<Control*>(widget))
            return control;
    return nullptr;
}

QWidget* findMember(const QWidget& parent, const QString& name) {
    // Level by level, so that a form's own member holds over a namesake deep inside a container.
    QObjectList candidates = parent.children();
    for (qsizetype next = 0; next < candidates.size(); ++next) {
        QObject* candidate = candidates[next];
        if (!candidate->isWidgetType())
            continue;
        if (sameName(candidate->objectName(), name))
            return static_cast<QWidget*>(candidate);
        candidates += candidate->children();
    }
    return nullptr;
}

}  // namespace dms
