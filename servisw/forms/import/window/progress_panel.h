#pragma once

#include "kvu_libs/classlbs/ccontrols/panels/progress_panel.h"
#include "servisw/forms/import/progress.h"

namespace dms {

/// The panel that floats over the import form during a load or a transfer. Rows come far faster than anybody
/// reads, so it shows only a few of their counts each second.
class ImportProgressPanel : public ccntprubeh, public ImportProgress {
public:
    explicit ImportProgressPanel(Form* form);

    /// Is shown for as long as `work` runs.
    void during(const std::function<void()>& work);

    void beginStage(const QString& text) override;
    void advance(const QString& label, int done, int total) override;
    void finishStage(const QString& label, int done, int total) override;

private:
    void showCount(const QString& label, int done, int total, double percent);

    const Clock& clock_;
    std::chrono::milliseconds nextCountAt_{0};
};

}  // namespace dms
