#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/suite/context.h"
#include "platform/suite/data_environment.h"
#include "platform/tables/guards.h"

namespace dms {

class Button;
class Form;
class FormEvents;

struct FormReleaser {
    void operator()(Form* form) const;
};

/// Owns a form. Dropping it releases the form, if that has not happened yet, and deletes it.
template <class F>
using FormPtr = std::unique_ptr<F, FormReleaser>;

/// A window with a data session and a fixed run order.
///
///     if (auto form = createForm<frmmj>(context, input)) {
///         form->showModal();
///         use(form->loReturn);
///     }
///
/// Start: BeforeOpenTables, the data environment's tables, Load, createMembers, every control's Init
/// (innermost first), Init, refresh. Release: Destroy, every control's Destroy, Unload, the tables close.
/// A constructor only stores its arguments and fills `dataEnvironment`.
///
/// Esc presses the cancel button. Enter presses the default button or, without one, moves to the next
/// control.
class Form : public QDialog {
public:
    enum class Session { Callers, Private };

    /// `name` is the object name, by which layout files and tests know the form.
    Form(Context& caller, const QString& name, Session session = Session::Callers);
    ~Form() override;

    /// The caller's context or, with a private session, a copy that has that session. A private session
    /// starts with the caller's settings.
    Context& context() { return context_; }
    const Context& context() const { return context_; }
    DataSession& session() const { return context_.session; }
    QString text(const QString& languageKey) const { return context_.text(languageKey); }

    /// Shows the form over the active window, in its middle unless the form has been placed; returns when it
    /// is released or hidden.
    void showModal();
    /// Takes the form off the screen for the length of `action`, which runs guarded. showModal() goes on.
    void whileHidden(const std::function<void()>& action);
    /// Hides the form and ends its life; its members stay readable until it is deleted. Safe to call twice,
    /// and from the form's own handlers.
    void release();
    bool isReleased() const;
    /// Init has succeeded, and the form is not released.
    bool isRunning() const { return stage_ == Stage::Running; }

    /// Refreshes every control from its binding. A refresh asked for during a refresh is dropped.
    virtual void refresh();

    void setDefaultButton(Button* button);
    void setCancelButton(Button* button);
    bool isCancelButton(const QWidget* widget) const { return widget && widget == cancelButton_; }

    /// Completes what the user is typing, as every button but the cancel button does before it acts. False
    /// when the entry is unfinished or could not be written; the user has been told.
    bool finishEntry();

    /// Runs `action` and hands whatever it throws to handleError(); false when it threw. Every hook of a form
    /// or control already runs this way; use it for Qt signals and timers, which must never see an exception.
    bool guarded(const std::function<void()>& action);
    /// The form's error hook. By default Context::report().
    virtual void handleError(const Error& error);

    DataEnvironment dataEnvironment;

protected:
    virtual void BeforeOpenTables() {}
    /// A table of the data environment could not be opened. True goes on with the next table; by default the
    /// error goes to handleError() and the form is refused.
    virtual bool tableFailed(const Error& error);
    /// Prepares the form's own cursors. False refuses the form.
    virtual bool Load() { return true; }
    /// Makes the controls and lays them out. A subclass calls its base's first.
    virtual void createMembers() {}
    /// False refuses the form.
    virtual bool Init() { return true; }
    /// The form has become the active window.
    virtual void Activate() {}
    virtual void Resize() {}
    /// Sees every key before the focused control does. True keeps it from the control.
    virtual bool KeyPress(const QKeyEvent&) { return false; }
    /// The close box was pressed. True, the default, releases the form.
    virtual bool QueryUnload() { return true; }
    /// Runs only for a form whose Init succeeded.
    virtual void Destroy() {}
    /// Runs whenever Load has run, so it also cleans up after a refusal.
    virtual void Unload() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeOver(const QWidget& caller);
    enum class Stage { Starting, Running, Released };

    friend class Control;
    friend class FormEvents;
    friend struct FormReleaser;
    template <class F, class... Arguments>
    friend FormPtr<F> createForm(Context&, Arguments&&...);
    bool start();
    bool runStartSteps();
    bool openEnvironment();
    Cursor& openEnvironmentTable(const DataEnvironment::Table& table);
    void closeEnvironment();
    void handleEnter();

    std::unique_ptr<DataSession> privateSession_;
    Context context_;
    OpenTables environmentTables_;
    std::optional<QString> databaseBefore_;
    std::unique_ptr<FormEvents> events_;
    QPointer<QWidget> defaultButton_;
    QPointer<QWidget> cancelButton_;
    Stage stage_ = Stage::Starting;
    bool loadHasRun_ = false;
    bool refreshing_ = false;
    bool cameBack_ = false;  ///< from whileHidden()
    int controlsMade_ = 0;
    int callsUnderWay_ = 0;
};

/// Either Enter key, without a modifier.
bool isEnterKey(const QKeyEvent& key);

/// Makes and starts a form. Null when it refused, or when its start threw: that error has gone to its hook.
template <class F, class... Arguments>
FormPtr<F> createForm(Context& context, Arguments&&... arguments) {
    FormPtr<F> form(new F(context, std::forward<Arguments>(arguments)...));
    return static_cast<Form&>(*form).start() ? std::move(form) : nullptr;
}

/// Makes a form, shows it modally and releases it. False when it refused.
template <class F, class... Arguments>
bool runForm(Context& context, Arguments&&... arguments) {
    const auto form = createForm<F>(context, std::forward<Arguments>(arguments)...);
    if (form)
        form->showModal();
    return form != nullptr;
}

}  // namespace dms
