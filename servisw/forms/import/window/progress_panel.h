#pragma once

#include "kvu_libs/classlbs/ccontrols/panels/progress_panel.h"
#include "servisw/forms/import/progress.h"

namespace dms {

/// The panel that floats over the import form during a load or a transfer. Rows come far faster than anybody
/// reads, so it shows only a few of their counts each second.
///
/// While it is shown the form takes no input but a request to stop: Escape, its close button or the close
/// box of its window. The user is asked, and on Yes the run stops at its next row.
class ImportProgressPanel : public ccntprubeh, public ImportProgress {
public:
    /// `closeButton` is the form's own, which stands for a stop during a run.
    ImportProgressPanel(Form* form, QWidget* closeButton);

    /// Is shown for as long as `work` runs, and gives false when the user stopped it. `question` asks
    /// whether the user really wants it stopped.
    bool during(const QString& question, const std::function<void()>& work);
    bool isRunning() const { return running_; }

    void beginStage(const QString& text) override;
    void advance(const QString& label, int done, int total) override;
    void finishStage(const QString& label, int done, int total) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCount(const QString& label, int done, int total, double percent);
    /// Lets the window be painted and hear a request to stop; throws when the user confirms one.
    void lookAfterWindow();

    const Clock& clock_;
    QWidget* closeButton_;
    std::chrono::milliseconds nextCountAt_{0};
    bool running_ = false;
    bool stopAsked_ = false;
    bool stopped_ = false;
    QString question_;
};

}  // namespace dms
