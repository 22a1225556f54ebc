/*
 * Brings together windows that hold up their caller and the WhenShown objects that wait for them.
 * An event filter on the application sees each Show event and queues a dispatch(), which gives the
 * window to the first object whose wants() agrees. That object's work() runs the steps and sees to
 * it that the window is closed.
 */
#include "tests/support/windows/when_shown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>

#include "platform/values/text.h"
#include "tests/support/windows/windows.h"

namespace dms {
namespace {

/// Long enough for a window that closes by itself.
constexpr std::chrono::seconds kPatience{10};

bool holdsUpItsCaller(const QWidget& window) {
    return window.isWindow() && (window.isModal() || dynamic_cast<const QMenu*>(&window));
}

std::string describe(const QWidget& window) {
    return QString("%1 \"%2\"").arg(window.objectName(), window.windowTitle()).toStdString();
}

}  // namespace

/// Sees every window appear, and hands it to whoever waits for it. The application owns it.
class WindowWatcher : public QObject {
public:
    static WindowWatcher& instance() {
        for (QObject* child : qApp->children())
            if (auto* watcher = dynamic_cast<WindowWatcher*>(child))
                return *watcher;
        // The constructor makes the application its parent, so the next call finds it among the
        // children.
        return *new WindowWatcher;
    }

    std::vector<WhenShown*> waiting;

private:
    WindowWatcher() : QObject(qApp) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType())
            if (auto* window = static_cast<QWidget*>(object); holdsUpItsCaller(*window))
                QTimer::singleShot(0, this, [this, shown = QPointer(window)] { dispatch(shown); });
        return false;
    }

    void dispatch(QWidget* window) {
        if (!window || !window->isVisible())
            return;
        const auto taker = std::ranges::find_if(waiting, [&](auto* each) { return each->wants(*window); });
        // The steps may enlist further objects and so move the list; the iterator is not used
        // after this call.
        if (taker != waiting.end())
            return (*taker)->work(*window);
        // The window is the timer's context, so the timer lapses when the window is deleted.
        QTimer::singleShot(kPatience, window, [window] {
            if (!window->isVisible())
                return;
            ADD_FAILURE() << "nobody waits for the window " << describe(*window);
            window->hide();
        });
    }
};

void watchWindows() {
    WindowWatcher::instance();
}

WhenShown::~WhenShown() {
    std::erase(WindowWatcher::instance().waiting, this);
    if (!appeared_)
        ADD_FAILURE_AT(where_.file_name(), where_.line()) << "never appeared: " << name_.toStdString();
}

void WhenShown::enlist() {
    WindowWatcher::instance().waiting.push_back(this);
}

bool WhenShown::wants(QWidget& window) const {
    return !appeared_ && (name_.isEmpty() || sameName(name_, window.objectName())) && hasType_(window);
}

void WhenShown::work(QWidget& window) {
    // Set before the steps run, so that a second window that appears meanwhile is not given to
    // this object too.
    appeared_ = true;
    const QPointer<QWidget> alive(&window);
    // Reports the exception here, because it must not travel through Qt's event loop, which made
    // this call.
    try {
        showWindow(window);
        steps_(window);
    } catch (const std::exception& error) {
        ADD_FAILURE_AT(where_.file_name(), where_.line()) << "the steps threw: " << error.what();
    }
    if (alive && alive->isVisible()) {
        ADD_FAILURE_AT(where_.file_name(), where_.line()) << "left open: " << describe(*alive);
        alive->hide();
    }
}

}  // namespace dms
