#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include "platform/suite/desktop.h"

namespace dms {

/// The real desktop. Boxes and dialogs open over the active window.
class QtDesktop : public Desktop {
public:
    ~QtDesktop() override;

    Answer show(const Message& message) override;
    void notice(const QString& text, std::chrono::milliseconds timeout = {}) override;
    void bell() override;
    /// Through the desktop's own sound player, where it has one.
    void ringWith(const QString& soundFile) override;
    void keepPainted() override;

    void setClipboard(const QString& text) override;

    std::optional<QString> chooseFileToOpen(const FileRequest& request) override;
    /// Does not ask before a file that exists is chosen: that is for whoever writes it.
    std::optional<QString> chooseFileToSave(const FileRequest& request) override;
    std::optional<QString> chooseFolder(const FileRequest& request) override;

    bool openFile(const QString& path) override;
    bool openUrl(const QString& url) override;

    /// The caption of the visible QMainWindow or, without one, the application's display name.
    QString applicationCaption() const override;

private:
    QPointer<QWidget> notice_;
    QElapsedTimer sincePainted_;
};

}  // namespace dms
