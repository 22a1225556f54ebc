/*
 * Runs a piece of work on the calling thread while a panel over the form shows its stage and
 * counts. The work reports through beginStage, advance and finishStage, and a shown count also
 * lets Qt process pending events. During the run an application-wide filter turns a stop gesture
 * into a flag, which the next look at the window turns into a question. A Yes leaves the work as a
 * thrown Error, and during() makes false of it.
 */
#include "servisw/forms/import/window/progress_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

#include "platform/widgets/busy_cursor.h"

namespace dms {
namespace {

constexpr std::chrono::milliseconds kCountInterval{100};
constexpr int kWidth = 440;

bool isInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

}  // namespace

ImportProgressPanel::ImportProgressPanel(Form* form, QWidget* closeButton)
    : ccntprubeh(form, "cntPrubeh"), clock_(context().clock), closeButton_(closeButton) {
    lblPrubeh->setText(context().text("KVU37"));
    hide();
}

bool ImportProgressPanel::during(const QString& question, const std::function<void()>& work) {
    question_ = question;
    running_ = true;
    stopAsked_ = stopped_ = false;
    const BusyCursor busy;
    qApp->installEventFilter(this);
    // The guard also runs when the work throws; a filter left installed would go on swallowing the
    // form's input.
    const auto ended = qScopeGuard([this] {
        qApp->removeEventFilter(this);
        running_ = false;
        hide();
    });
    beginStage({});
    resize(kWidth, sizeHint().height());
    move(parentWidget()->rect().center() - rect().center());
    raise();
    show();
    try {
        work();
    } catch (const Error&) {
        // Once a stop is confirmed, an Error arriving here counts as that stop, whatever its code.
        // Without one it goes on to the caller.
        if (stopped_)
            return false;
        throw;
    }
    return true;
}

void ImportProgressPanel::beginStage(const QString& text) {
    // Makes the next count due at once, so the first row of a stage need not wait out the
    // interval.
    nextCountAt_ = clock_.elapsed();
    v_message1(text);
    v_proc(0);
    repaint();  // the stage may be one long step
    lookAfterWindow();
}

void ImportProgressPanel::advance(const QString& label, int done, int total) {
    // The last row is shown even inside the interval. 50 of 200 gives 25 percent, and a total of 0
    // gives 0 instead of a division by zero.
    if (done == total || clock_.elapsed() >= nextCountAt_)
        showCount(label, done, total, total > 0 ? 100.0 * done / total : 0);
}

void ImportProgressPanel::finishStage(const QString& label, int done, int total) {
    showCount(label, done, total, 100);
    repaint();
}

void ImportProgressPanel::showCount(const QString& label, int done, int total, double percent) {
    nextCountAt_ = clock_.elapsed() + kCountInterval;
    lblMessage1->setText(QString("%1 %2/%3").arg(label).arg(done).arg(total));
    v_proc(percent);
    lookAfterWindow();
}

void ImportProgressPanel::lookAfterWindow() {
    if (!running_)
        return;
    // The filter keeps every other input from the form, so nothing but a stop can happen meanwhile.
    QApplication::processEvents();
    // The request is cleared before the question is asked, so after a No the work goes on until a
    // new request.
    if (!std::exchange(stopAsked_, false))
        return;
    const Answer answer =
        context().desktop.show({question_, context().text("KVU57"), Icon::Question, Buttons::YesNo, {}, 1});
    if (answer == Answer::Yes) {
        stopped_ = true;
        throw Error(kAborted, "Přerušeno uživatelem.");
    }
}

bool ImportProgressPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* form = window();
    if (!widget || widget->window() != form)
        return false;  // a message box asked meanwhile, or another window
    if (event->type() == QEvent::Close && widget == form) {
        stopAsked_ = true;
        // Ignoring the event keeps the window open while the work still runs beneath it.
        event->ignore();
        return true;
    }
    if (!isInput(*event))
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        stopAsked_ = true;
    // The button gets neither press nor release, so its own click handler stays silent and the
    // release stands for the request.
    if (event->type() == QEvent::MouseButtonRelease && widget == closeButton_)
        stopAsked_ = true;
    return true;
}

}  // namespace dms
