#pragma once

#include <QDialog>

#include "platform/suite/context.h"

class QLabel;
class QProgressBar;

namespace dms {

/// Two lines about work whose size is not known. It is no Form, because it may outlive any data session.
class frm_workmess2 : public QDialog, public WorkMessage {
public:
    frm_workmess2();

    void display() override;
    /// The user cannot close it.
    void reject() override {}

private:
    QLabel* first_;
    QLabel* second_;
};

/// The same with a bar that shows `npercent`.
class frm_workmess2t : public frm_workmess2 {
public:
    frm_workmess2t();

    void display() override;

private:
    QProgressBar* bar_;
};

/// The archiver's progress callback: shows the volume, the file and, when the total is known, the share done.
/// The window, `gowkmess`, is made at the first call and stays until the caller drops it.
void packprocess(Context& context, const QString& volume, const QString& file, qint64 bytesDone,
                 std::optional<qint64> pitotalsize = {});

}  // namespace dms
