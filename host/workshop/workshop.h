#pragma once

#include "host/workshop/folders.h"
#include "host/workshop/host_settings.h"
#include "platform/suite/context.h"
#include "platform/suite/job_order.h"

namespace dms {

/// The three arguments that the host passes to the inspection add-on.
struct InspectionCall {
    QString vin;
    JobOrder jobOrder;
    int km = 0;
};

/// One user of the stand-in host, signed in to a data folder: the host objects, the sibling programs and the
/// host's data session with its tables open, assembled into a Context. It shows no window of its own.
class Workshop {
public:
    /// `files` must work in `folders.program()`, and installSampleData() must have filled the folder. Without
    /// a user, the first copy that runs on a folder signs in its first user, the next copy the second.
    /// Throws for a user that the data does not know, and when a host table cannot be opened.
    Workshop(const WorkshopFolders& folders, FileSystem& files, Desktop& desktop, Clock& clock,
             std::optional<int> user = {});
    ~Workshop();

    Context& context();
    DataSession& session() { return context().session; }
    const WorkshopFolders& folders() const;
    HostSettings& settings();
    /// The user's full name.
    QString userName() const;

    /// Makes the job order the current row of `aozak`, and selects that table. Throws kNameNotFound.
    void selectOrder(const QString& czak);
    /// For the current row of `aozak`; throws kEndOfFile when there is none.
    InspectionCall inspectionCall();
    /// Fills `goSklad`. Throws kNameNotFound.
    void selectWarehouse(int sklad_id);

    /// Closes the host's tables, for work that needs them exclusively.
    void closeTables();
    /// Opens those that are not open, and returns to the job order that was current when they were closed.
    void openTables();

    /// Puts other sibling programs into the context. Call it before a form holds a copy of the context.
    void useSiblings(Siblings& siblings);

private:
    struct Members;
    std::unique_ptr<Members> members_;
};

}  // namespace dms
