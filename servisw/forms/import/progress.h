#pragma once

#include <QString>

namespace dms {

/// Where a load or a transfer tells how far it is.
class ImportProgress {
public:
    virtual ~ImportProgress() = default;

    /// A new stage: its text over an empty bar.
    virtual void beginStage(const QString& text) = 0;
    /// `done` of `total` rows, behind `label`. It may come for every row, so it must be cheap.
    virtual void advance(const QString& label, int done, int total) = 0;
    /// The final count, over a full bar.
    virtual void finishStage(const QString& label, int done, int total) = 0;
};

}  // namespace dms
