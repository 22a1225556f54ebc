/*
 * Shows messages, brief notices and file dialogs through Qt, and passes sounds, clipboard text,
 * files and links on to the desktop. show() builds a message box from plain data and maps the
 * clicked button back to an Answer, while the three choosers share choosePath(). A notice does not
 * block: notice_ holds the current label, which a key, a click, a timer or the next notice takes
 * away. keepPainted() lets Qt handle pending events, and sincePainted_ limits how often it does
 * so.
 */
#include "platform/widgets/desktop/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/widgets/modal.h"

namespace dms {
namespace {

// Least time between two rounds of event handling in keepPainted().
constexpr qint64 kPaintIntervalMs = 50;
// In pixels. keepLinesWhole() leaves a wider text to the box's own wrapping.
constexpr int kWidestWholeLine = 720;

struct AnswerButton {
    Answer answer;
    const char* caption;
};

// The order here is the order in which the buttons are added and in which Message::defaultButton
// counts them, from zero. Anything not handled above the end gets a lone OK, so the list is never
// empty.
std::vector<AnswerButton> buttonsOf(Buttons buttons) {
    constexpr AnswerButton kOk{Answer::Ok, "OK"}, kCancel{Answer::Cancel, "Storno"},
        kYes{Answer::Yes, "&Ano"}, kNo{Answer::No, "&Ne"}, kRetry{Answer::Retry, "&Opakovat"};
    switch (buttons) {
        case Buttons::OkCancel:
            return {kOk, kCancel};
        case Buttons::YesNo:
            return {kYes, kNo};
        case Buttons::YesNoCancel:
            return {kYes, kNo, kCancel};
        case Buttons::RetryCancel:
            return {kRetry, kCancel};
        case Buttons::AbortRetryIgnore:
            return {{Answer::Abort, "&Přerušit"}, kRetry, {Answer::Ignore, "&Ignorovat"}};
        case Buttons::Ok:
            break;
    }
    return {kOk};
}

QMessageBox::Icon iconOf(Icon icon) {
    switch (icon) {
        case Icon::Stop:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The pair has to go first: "a\r\nb" then has one line break, whereas replacing the single \r
// first would give it two.
QString withPlainLineEnds(QString text) {
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}

/// Many texts are laid out in lines with blanks, which the box would wrap at its own narrow limit.
void keepLinesWhole(QMessageBox& box) {
    // The text label is recognised by its text, so this must run after setText(). A label 600 wide
    // gets 600 as its minimum; one of 900 is left alone.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        const int width = label->sizeHint().width();
        if (label->text() == box.text() && width <= kWidestWholeLine)
            label->setMinimumWidth(width);
    }
}

/// A note at the top right of the front window that goes with the next key or click.
class NoticeLabel : public QLabel {
public:
    explicit NoticeLabel(const QString& text) : QLabel(nullptr, Qt::ToolTip) {
        setObjectName("notice");
        setTextFormat(Qt::PlainText);
        setText(withPlainLineEnds(text));
        setStyleSheet("background: #fff8d6; color: #1d2125; border: 1px solid #c9b458; padding: 8px 12px");
        adjustSize();
        const QWidget* window = frontWindow();
        const QRect area = window ? window->geometry() : screen()->availableGeometry();
        // With a right edge at 1000 and a label 200 wide, x is 1000 - 200 - 12 = 788. adjustSize()
        // has to come first, or width() would not yet fit the text.
        move(std::max(area.right() - width() - kMargin, 0), area.top() + kMargin);
        // The whole application is watched, since the next key or click may go to any of its
        // windows.
        qApp->installEventFilter(this);
    }

private:
    static constexpr int kMargin = 12;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Input reaches the native window first, so the very click that caused the notice is past already.
        if (receiver->isWindowType() &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
            hide();
        // The input is only observed and goes on to its receiver.
        return false;
    }
};

// Gives nothing when the user cancels or the selection is empty. The slashes are turned in a copy
// of the start path, because replace() changes its string in place.
std::optional<QString> choosePath(const FileRequest& request, QFileDialog::FileMode mode,
                                  QFileDialog::AcceptMode purpose = QFileDialog::AcceptOpen) {
    QFileDialog dialog(nullptr, request.title, QString(request.start).replace(u'\\', u'/'), request.filter);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(purpose);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::Reject, "Storno");
    if (execOverActiveWindow(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

}  // namespace

QtDesktop::~QtDesktop() {
    // The label has no parent widget that would delete it.
    delete notice_;
}

Answer QtDesktop::show(const Message& message) {
    QMessageBox box;
    box.setObjectName("message");
    box.setWindowTitle(message.title.isEmpty() ? applicationCaption() : message.title);
    box.setIcon(iconOf(message.icon));
    box.setTextFormat(Qt::PlainText);
    box.setText(withPlainLineEnds(message.text));
    keepLinesWhole(box);

    std::map<const QAbstractButton*, Answer> answers;
    for (const auto& [answer, caption] : buttonsOf(message.buttons)) {
        // One role for all keeps them in our order on every platform.
        QPushButton* button = box.addButton(caption, QMessageBox::ActionRole);
        // The number of buttons added so far is this button's index. With Yes, No, Cancel and a
        // defaultButton of 1, Yes is the default at first and No then replaces it. An index out of
        // range leaves the first button as the default.
        if (answers.empty() || std::ssize(answers) == message.defaultButton)
            box.setDefaultButton(button);
        // Only a Cancel button or the lone OK is made to stand for Esc; the other sets name no
        // button for it.
        if (answer == Answer::Cancel || message.buttons == Buttons::Ok)
            box.setEscapeButton(button);
        answers[button] = answer;
    }
    // The box is the timer's context, so a box that is answered in time takes the pending call
    // with it.
    if (message.timeout.count() > 0)
        QTimer::singleShot(message.timeout, &box, &QWidget::hide);

    execOverActiveWindow(box);
    // The timer hides the box without a click, which leaves clickedButton() null.
    return box.clickedButton() ? answers[box.clickedButton()] : Answer::TimedOut;
}

// The old notice always goes first, and an empty text does no more than that. Without a positive
// timeout the new one stays until input hides it or another call replaces it.
void QtDesktop::notice(const QString& text, std::chrono::milliseconds timeout) {
    delete notice_;
    if (text.isEmpty())
        return;
    notice_ = new NoticeLabel(text);
    notice_->show();
    if (timeout.count() > 0)
        QTimer::singleShot(timeout, notice_.data(), &QWidget::hide);
    // An invalid timer lets keepPainted() through at once, so the notice can appear even if the
    // last round was a moment ago.
    sincePainted_.invalidate();
    keepPainted();
}

void QtDesktop::bell() {
    QApplication::beep();
}

// startDetached() tells whether the program could be started. The second player is tried only if
// the first could not be, and the bell rings if neither could.
void QtDesktop::ringWith(const QString& soundFile) {
    if (!QProcess::startDetached("paplay", {soundFile}) &&
        !QProcess::startDetached("aplay", {"-q", soundFile}))
        bell();
}

// A call 30 ms after the last round returns at once; one after 50 ms goes through. User input
// stays queued, so no key or click is handled in the middle of the caller's work.
void QtDesktop::keepPainted() {
    if (sincePainted_.isValid() && sincePainted_.elapsed() < kPaintIntervalMs)
        return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sincePainted_.start();
}

void QtDesktop::setClipboard(const QString& text) {
    QApplication::clipboard()->setText(text);
}

std::optional<QString> QtDesktop::chooseFileToOpen(const FileRequest& request) {
    return choosePath(request, QFileDialog::ExistingFile);
}

std::optional<QString> QtDesktop::chooseFileToSave(const FileRequest& request) {
    return choosePath(request, QFileDialog::AnyFile, QFileDialog::AcceptSave);
}

std::optional<QString> QtDesktop::chooseFolder(const FileRequest& request) {
    return choosePath(request, QFileDialog::Directory);
}

// A missing file is refused before the desktop is asked. A relative path is resolved against the
// current folder, as the URL needs a full one.
bool QtDesktop::openFile(const QString& path) {
    const QFileInfo file(path);
    return file.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool QtDesktop::openUrl(const QString& url) {
    // The text is taken as already encoded, so a %20 in it is not encoded a second time.
    return QDesktopServices::openUrl(QUrl::fromEncoded(url.toUtf8()));
}

QString QtDesktop::applicationCaption() const {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<const QMainWindow*>(window))
            return window->windowTitle();
    return QApplication::applicationDisplayName();
}

}  // namespace dms
