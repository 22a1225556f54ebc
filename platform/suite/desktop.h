#pragma once

#include <QStringList>
#include <chrono>
#include <optional>

namespace dms {

enum class Icon { None, Stop, Question, Warning, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore, TimedOut };

struct Message {
    QString text;  ///< plain text, never markup
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    std::chrono::milliseconds timeout{0};  ///< 0: it stays until answered
    int defaultButton = 0;                 ///< position among the buttons
};

struct FileRequest {
    QString title;
    QString start;   ///< a folder, or a proposed file
    QString filter;  ///< "Tabulky (*.dbf);;Vše (*)"
};

/// Everything that reaches the user outside our own forms. Tests answer it from a script.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// A modal message box over the active window.
    virtual Answer show(const Message& message) = 0;
    /// A short note that does not wait. It goes with the next key or click, after `timeout` unless that is
    /// 0, or with an empty text.
    virtual void notice(const QString& text, std::chrono::milliseconds timeout = {}) = 0;
    virtual void bell() = 0;
    /// Rings with the sound in a file, given by its native path; with the plain bell where that cannot be
    /// done.
    virtual void ringWith(const QString& /*soundFile*/) { bell(); }
    /// Keeps the windows painted during long work, and takes no input. Cheap enough to call for every row.
    virtual void keepPainted() = 0;

    virtual void setClipboard(const QString& text) = 0;

    /// Nothing when the user cancels.
    virtual std::optional<QString> chooseFileToOpen(const FileRequest& request) = 0;
    virtual std::optional<QString> chooseFileToSave(const FileRequest& request) = 0;
    virtual std::optional<QString> chooseFolder(const FileRequest& request) = 0;

    /// Hands a native path, or an encoded URL, to the program that is set for it. False when none took it.
    virtual bool openFile(const QString& path) = 0;
    virtual bool openUrl(const QString& url) = 0;

    /// The caption of the application's main window.
    virtual QString applicationCaption() const = 0;
};

}  // namespace dms
