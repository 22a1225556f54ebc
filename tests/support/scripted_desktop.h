#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/suite/clock.h"
#include "platform/suite/desktop.h"

namespace dms {

/// Stands still unless it is waited on.
class TestClock : public Clock {
public:
    QDateTime now() const override { return start.addMSecs(passed_.count()); }
    std::chrono::milliseconds elapsed() const override { return passed_; }
    void wait(std::chrono::milliseconds duration) override {
        passed_ += duration;
        if (onWait)
            onWait();
    }
    std::function<void()> onWait;  ///< looks at the windows while the program waits

    QDateTime start{QDate(2026, 3, 16), QTime(9, 30)};

private:
    std::chrono::milliseconds passed_{0};
};

/// Notes all that was shown, and answers from a script. A question without an answer fails the test.
class ScriptedDesktop : public Desktop {
public:
    std::deque<Answer> answers;                      ///< for the boxes that have more than one button
    std::deque<std::optional<QString>> chosenPaths;  ///< for the file and folder dialogs
    std::function<void(const Message&)> onShow;      ///< looks at the windows while a box is up

    std::vector<Message> messages;
    QStringList notices;
    QStringList opened;  ///< files and URLs
    QString clipboard;
    int bells = 0;

    /// The texts of the boxes since the last call.
    QStringList takeTexts();

    Answer show(const Message& message) override;
    void notice(const QString& text, std::chrono::milliseconds) override { notices << text; }
    void bell() override { ++bells; }
    void keepPainted() override {
        if (onKeepPainted)
            onKeepPainted();
    }
    std::function<void()> onKeepPainted;  ///< looks at the windows during long work
    void setClipboard(const QString& text) override { clipboard = text; }
    std::optional<QString> chooseFileToOpen(const FileRequest&) override { return nextPath(); }
    std::optional<QString> chooseFileToSave(const FileRequest&) override { return nextPath(); }
    std::optional<QString> chooseFolder(const FileRequest&) override { return nextPath(); }
    bool openFile(const QString& path) override { return openUrl(path); }
    bool openUrl(const QString& url) override;
    QString applicationCaption() const override { return "Servis"; }

private:
    std::optional<QString> nextPath();
};

}  // namespace dms
