#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <source_location>

namespace dms {

/// Works one modal window or pop-up menu when it appears, while the code under test waits for it.
///
///     const WhenShown chooser("frmSeznam", [](Form& form) {
///         const WhenShown contents("frmObsah", [](frmObsah& inner) { click(inner, "cmdNavrat"); });
///         click(form, "cmdOK");
///     });
///     run(context);
///
/// It takes the first window that has the object name (any letter case; empty: any name) and the type that
/// the steps ask for. Of several that wait for the same window, the one made first gets it.
///
/// Nothing hangs. The test fails when the steps throw or leave the window open (it is then closed), when the
/// window has not appeared by the end of this object's scope, and when a modal window stays open that nobody
/// waits for.
class WhenShown {
public:
    template <class Steps>
    WhenShown(const QString& name, Steps steps, std::source_location where = std::source_location::current())
        : name_(name), where_(where) {
        waitFor(std::function(std::move(steps)));
    }
    ~WhenShown();
    WhenShown(const WhenShown&) = delete;
    WhenShown& operator=(const WhenShown&) = delete;

private:
    friend class WindowWatcher;

    template <class Window>
    void waitFor(std::function<void(Window&)> steps) {
        hasType_ = [](QWidget& window) { return dynamic_cast<Window*>(&window) != nullptr; };
        steps_ = [steps](QWidget& window) { steps(dynamic_cast<Window&>(window)); };
        enlist();
    }
    void enlist();
    bool wants(QWidget& window) const;
    void work(QWidget& window);

    QString name_;
    std::source_location where_;
    std::function<bool(QWidget&)> hasType_;
    std::function<void(QWidget&)> steps_;
    bool appeared_ = false;
};

/// Starts the watch for modal windows that nobody waits for. The driver does this before the first test.
void watchWindows();

}  // namespace dms
