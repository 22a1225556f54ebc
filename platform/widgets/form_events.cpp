/*
 * Watches the whole application and turns what concerns one form into hook calls. Focus changes go
 * to followFocus(), which compares the focus with entered_, the chain of controls now entered, and
 * calls enter() or leave() until the two agree. Keys and mouse events go through eventFilter() to
 * deliver(), but only while the form is running. A hook may delete its control or release the
 * form, so widgets are held in QPointers and checked again after hooks.
 */
#include "platform/widgets/form_events.h"

#include <QApplication>
#include <QKeyEvent>

namespace dms {
namespace {

Control* asControl(QWidget* widget) {
    return dynamic_cast<Control*>(widget);
}

bool holds(const QWidget& outer, const QWidget* inner) {
    return &outer == inner || outer.isAncestorOf(inner);
}

}  // namespace

FormEvents::FormEvents(Form& form) : form_(form) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // When the focus goes to another window or to none, nothing is left: the controls stay
        // entered until the focus is back in this form.
        if (now && now->window() == &form_)
            followFocus();
    });
}

bool FormEvents::finishEntry() {
    // Works on a copy, since checking and writing may run code that changes entered_. The
    // innermost control goes first, and the first refusal ends the round; a widget deleted
    // meanwhile counts as done.
    const auto entered = entered_;
    return std::all_of(entered.rbegin(), entered.rend(), [](QWidget* widget) {
        Control* control = asControl(widget);
        return !control || (control->checkEntry() && control->writeEntry());
    });
}

bool FormEvents::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyRelease:
            // lastKey_ is a bare address, which a later event may have again. Forgetting it here
            // keeps a new key press from passing for the old one.
            lastKey_ = nullptr;
            return false;
        case QEvent::KeyPress:
        case QEvent::ContextMenu:
        case QEvent::MouseButtonDblClick:
        case QEvent::Enter:
        case QEvent::Leave:
            break;
        default:
            return false;
    }
    const QPointer widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != &form_ || !form_.isRunning())
        return false;
    // Stays true if a hook throws, so a key or click whose handling failed does not go on to the
    // widget.
    bool taken = true;
    form_.guarded([&] { taken = deliver(*widget, *event); });
    if (taken)
        event->accept();
    // A deleted receiver or a released form must not get the event either.
    return taken || !widget || form_.isReleased();
}

bool FormEvents::deliver(QWidget& receiver, QEvent& event) {
    if (event.type() == QEvent::KeyPress)
        return !isPassedUp(receiver, event) && deliverKey(receiver, static_cast<QKeyEvent&>(event));

    if (event.type() == QEvent::Enter || event.type() == QEvent::Leave) {
        if (Control* control = asControl(&receiver))
            event.type() == QEvent::Enter ? control->MouseEnter() : control->MouseLeave();
        return false;
    }

    // Only the first delivery of a mouse event is spontaneous; the rest are on their way up the parents.
    Control* control = controlAt(&receiver);
    if (!control || !event.spontaneous() || !receiver.isEnabled())
        return false;
    if (event.type() == QEvent::ContextMenu)
        return control->RightClick();
    if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton)
        control->DblClick();
    return false;
}

/// Qt offers a key that a widget has not used to each of its parents in turn.
bool FormEvents::isPassedUp(QWidget& receiver, const QEvent& key) {
    const bool seen = lastKey_ == &key && nextKeyReceiver_ == &receiver;
    lastKey_ = &key;
    nextKeyReceiver_ = receiver.parentWidget();
    return seen;
}

// The form is asked first, then the controls from the innermost outwards, each one's onKeyPress
// before its KeyPress. The first yes ends the search, and so does a hook that removes the receiver
// or the form.
bool FormEvents::deliverKey(QWidget& receiver, const QKeyEvent& key) {
    const QPointer<QWidget> alive(&receiver);
    const auto gone = [&] { return !alive || form_.isReleased(); };
    if (form_.KeyPress(key) || gone())
        return true;
    for (Control* control = controlAt(&receiver); control; control = control->container()) {
        if ((control->onKeyPress && control->onKeyPress(key)) || gone() || control->KeyPress(key) || gone())
            return true;
        if (control->isInnerPart())
            break;
    }
    return false;
}

// Hooks can move the focus, so each round reads it afresh. Going from A inside P to B inside Q
// leaves A, then P, and enters Q, then B.
void FormEvents::followFocus() {
    while (!form_.isReleased()) {
        std::erase_if(entered_, [](QWidget* widget) { return !asControl(widget); });
        if (!entered_.empty() && !holds(*entered_.back(), form_.focusWidget()))
            leave(*asControl(entered_.back()));
        else if (Control* control = nextToEnter())
            enter(*control);
        else
            return;
    }
}

// Walks outwards from the focus up to the first control already entered and gives the last one
// before it, so a container is entered before its contents.
Control* FormEvents::nextToEnter() const {
    Control* outermost = nullptr;
    for (Control* each = controlAt(form_.focusWidget()); each && !each->entered_; each = each->container())
        outermost = each;
    return outermost;
}

void FormEvents::enter(Control& control) {
    const QPointer<QWidget> widget(&control.widget());
    // Recorded before the hooks run: a focus change inside them calls followFocus() again, which
    // must find this control entered.
    entered_.push_back(widget);
    control.entered_ = true;
    control.runHook([&] {
        control.focusArrived();
        control.GotFocus();
        if (widget)
            control.runHook(control.onGotFocus);
    });
}

void FormEvents::leave(Control& control) {
    const QPointer<QWidget> widget(&control.widget());
    const bool cancelling = form_.isCancelButton(form_.focusWidget());
    // The check is skipped on the way to the cancel button and for a control that is hidden or
    // disabled. After a failed check the control stays entered only if it really gets the focus
    // back; otherwise leaving goes on.
    if (!cancelling && widget->isVisible() && widget->isEnabled() && !control.checkEntry()) {
        widget->setFocus();
        if (holds(*widget, form_.focusWidget()))
            return;
    }
    // Removed before the hooks run, so that a nested followFocus() does not leave it a second
    // time.
    std::erase(entered_, widget);
    control.entered_ = false;
    control.runHook([&] {
        if (!cancelling)
            control.writeEntry();
        control.focusGone();
        control.LostFocus();
        if (widget)
            control.runHook(control.onLostFocus);
    });
}

}  // namespace dms
