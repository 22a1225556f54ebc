/*
 * Runs a form from its start to its release. start() opens the tables, calls the hooks in a fixed
 * order and moves stage_ from Starting to Running; release() moves it to Released and undoes the
 * steps. Hooks may release the form themselves, so the code looks at stage_ again after calling
 * them. guarded() keeps exceptions from reaching Qt and counts the calls in progress, and
 * FormReleaser reads that count to choose between deleting now and later.
 */
#include "platform/widgets/form.h"

#include <QScreen>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "platform/widgets/controls/button.h"
#include "platform/widgets/form_events.h"
#include "platform/widgets/modal.h"

namespace dms {
namespace {

std::unique_ptr<DataSession> sessionLike(const DataSession& callers) {
    auto session = std::make_unique<DataSession>(callers.engine());
    session->settings() = callers.settings();
    return session;
}

// The alias given in the options wins; otherwise it comes from the file name, so "data\items.dbf"
// gives "items". Backslashes are turned first because QFileInfo splits at forward slashes.
QString aliasOf(const DataEnvironment::Table& table) {
    if (!table.options.alias.isEmpty())
        return table.options.alias;
    return QFileInfo(QString(table.source).replace(u'\\', u'/')).completeBaseName();
}

/// False when a user could not press it.
bool press(QWidget* button) {
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    // The cast is unchecked: callers must pass a button, as the setters for the default and cancel
    // buttons ensure by their parameter type.
    static_cast<QAbstractButton*>(button)->click();
    return true;
}

}  // namespace

// release() comes first, while the object is still whole and its virtual hooks reach the subclass.
// If guarded() or showModal() is still on the stack, deletion waits for the event loop, since
// those calls touch the form again on their way out.
void FormReleaser::operator()(Form* form) const {
    form->release();
    if (form->callsUnderWay_ > 0)
        form->deleteLater();
    else
        delete form;
}

// The keypad's Enter carries KeypadModifier, so that one is let through; Shift+Enter does not
// count.
bool isEnterKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           !(key.modifiers() & ~Qt::KeypadModifier);
}

// The initialisers build on each other: the context needs the private session, and the table list
// needs the context's session. The members must stay declared in this order.
Form::Form(Context& caller, const QString& name, Session session)
    : privateSession_(session == Session::Private ? sessionLike(caller.session) : nullptr),
      context_(caller.in(privateSession_ ? *privateSession_ : caller.session)),
      environmentTables_(context_.session),
      events_(std::make_unique<FormEvents>(*this)) {
    setObjectName(name);
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() {
    stage_ = Stage::Released;
    // The event filter goes before the controls, so that focus changes during their deletion no
    // longer reach any hook.
    events_.reset();
    // Controls may hold cursors and guards, so they go while the session is still there.
    while (auto* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

// A throw leaves started false. The stage is checked as well, because a hook may release the form
// during the last steps, after Init has succeeded.
bool Form::start() {
    bool started = false;
    guarded([&] { started = runStartSteps(); });
    return started && isRunning();
}

bool Form::runStartSteps() {
    BeforeOpenTables();
    if (!openEnvironment())
        return false;
    // Set before the call, so that Unload also cleans up after a Load that refuses or throws.
    loadHasRun_ = true;
    if (!Load() || isReleased())
        return false;
    createMembers();
    forEachControlIn(*this, [](Control& control) { control.start(); });
    if (isReleased() || !Init() || isReleased())
        return false;
    // From here on events reach the hooks, and release() will call Destroy.
    stage_ = Stage::Running;
    forEachControlIn(*this, [](Control& control) { control.start(); });  // those that Init has added
    refresh();
    return true;
}

// The first table that opens becomes the selected one: if the first of three fails and
// tableFailed() lets it pass, the second is selected. The current database is remembered only when
// there are tables, as only then may opening them change it.
bool Form::openEnvironment() {
    if (!dataEnvironment.tables.empty())
        databaseBefore_ = session().currentDatabase();
    bool first = true;
    for (const DataEnvironment::Table& table : dataEnvironment.tables) {
        try {
            const Cursor& cursor = openEnvironmentTable(table);
            if (std::exchange(first, false))
                session().select(cursor.alias());
        } catch (const Error& error) {
            if (!tableFailed(error))
                return false;
        }
    }
    return true;
}

Cursor& Form::openEnvironmentTable(const DataEnvironment::Table& table) {
    // A cursor that is already open under this alias is used as it is. It is not added to
    // environmentTables_, so it stays open when the form closes its own tables.
    if (Cursor* open = session().find(aliasOf(table)))
        return *open;
    Cursor& cursor = environmentTables_.own(
        table.database.isEmpty() ? session().open(table.source, table.options)
                                 : session().openFrom(table.database, table.source, table.options));
    if (table.buffering != Buffering::None)
        cursor.setBuffering(table.buffering);
    return cursor;
}

void Form::closeEnvironment() {
    environmentTables_.closeAll();
    // An empty name is restored too, meaning that no database was current. One that has been
    // closed in the meantime is left alone.
    if (databaseBefore_ && (databaseBefore_->isEmpty() || session().isDatabaseOpen(*databaseBefore_)))
        session().setCurrentDatabase(*databaseBefore_);
}

bool Form::tableFailed(const Error& error) {
    handleError(error);
    dataEnvironment.lde_ok = false;
    return false;
}

void Form::showModal() {
    if (isReleased())
        return;
    // Keeps FormReleaser from deleting the form while this call is still using it.
    const QScopedValueRollback underWay(callsUnderWay_, callsUnderWay_ + 1);
    hide();  // a window that is on the screen cannot become modal
    if (const QWidget* caller = frontWindow(); caller && caller != this && !testAttribute(Qt::WA_Moved))
        placeOver(*caller);
    cameBack_ = false;
    // The callback says yes once after each return from whileHidden(), which tells that hiding
    // from a real end.
    execOverActiveWindow(*this, [this] { return std::exchange(cameBack_, false) && isVisible(); });
}

void Form::placeOver(const QWidget& caller) {
    // Where neither the form nor its saved layout has put it, it stands over the window it was opened from,
    // and wholly on that window's screen.
    QRect area(QPoint(), size());
    area.moveCenter(caller.frameGeometry().center());
    if (const QScreen* screen = caller.screen()) {
        const QRect room = screen->availableGeometry();
        // On a screen from 0 to 1919, a form 800 wide centred on 1700 would start near 1300 and is
        // moved to 1919 - 800 = 1119. The inner max() keeps the upper limit from falling below the
        // lower one when the form is larger than the screen, which std::clamp does not allow.
        area.moveLeft(
            std::clamp(area.left(), room.left(), std::max(room.left(), room.right() - area.width())));
        area.moveTop(std::clamp(area.top(), room.top(), std::max(room.top(), room.bottom() - area.height())));
    }
    move(area.topLeft());
}

// The form comes back even if the action threw, but not if the action released it. The position is
// noted before hiding and set again before showing.
void Form::whileHidden(const std::function<void()>& action) {
    const QPoint place = pos();
    hide();
    guarded(action);
    if (isReleased())
        return;
    cameBack_ = true;
    move(place);
    show();
    activateWindow();
}

void Form::release() {
    if (isReleased())
        return;
    // The form stays on the screen behind any question that Destroy asks.
    if (std::exchange(stage_, Stage::Released) == Stage::Running)
        guarded([this] { Destroy(); });
    hide();
    forEachControlIn(*this, [](Control& control) { control.end(); });
    if (loadHasRun_)
        guarded([this] { Unload(); });
    guarded([this] { closeEnvironment(); });
}

bool Form::isReleased() const {
    return stage_ == Stage::Released;
}

void Form::refresh() {
    if (refreshing_ || isReleased())
        return;
    const QScopedValueRollback busy(refreshing_, true);
    // Each control is guarded by itself, so one that fails does not keep the others from being
    // refreshed.
    forEachControlIn(*this, [this](Control& control) { guarded([&] { control.refresh(); }); });
}

void Form::setDefaultButton(Button* button) {
    if (defaultButton_)
        static_cast<QPushButton&>(*defaultButton_).setDefault(false);
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void Form::setCancelButton(Button* button) {
    cancelButton_ = button;
}

bool Form::finishEntry() {
    return isReleased() || events_->finishEntry();
}

bool Form::guarded(const std::function<void()>& action) {
    const QScopedValueRollback underWay(callsUnderWay_, callsUnderWay_ + 1);
    std::optional<Error> failure;
    try {
        action();
        return true;
    } catch (...) {
        // The error is carried out of the handler, so the hook below runs after the first
        // exception is over. If the hook throws as well, the first error is reported and the
        // hook's own is logged.
        failure = Error::current();
    }
    try {
        handleError(*failure);
    } catch (...) {
        context_.report(*failure, objectName());
        context_.log(Error::current(), objectName());
    }
    return false;
}

void Form::handleError(const Error& error) {
    context_.report(error, objectName());
}

bool Form::event(QEvent* event) {
    const QEvent::Type type = event->type();
    // Qt handles the event first, so Activate and Resize see the window in its new state.
    const bool handled = QDialog::event(event);
    if (type == QEvent::WindowActivate && isRunning())
        guarded([this] { Activate(); });
    else if (type == QEvent::Resize && isRunning())
        guarded([this] { Resize(); });
    return handled;
}

// QDialog's own handling is not called, as its Esc would reject the dialog. Without a cancel
// button that can be pressed, Esc does nothing.
void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        press(cancelButton_);
    else if (isEnterKey(*event))
        handleEnter();
    else
        event->ignore();
}

void Form::handleEnter() {
    if (!press(defaultButton_))
        focusNextChild();
}

void Form::closeEvent(QCloseEvent* event) {
    if (!isReleased())
        guarded([this] {
            if (QueryUnload())
                release();
        });
    // The window closes only once the form is released; a QueryUnload that says no or throws keeps
    // it open.
    event->setAccepted(isReleased());
}

}  // namespace dms
