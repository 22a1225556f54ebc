#pragma once

#include "host/workshop/folders.h"
#include "host/workshop/host_settings.h"
#include "host/workshop/job_orders.h"
#include "platform/suite/context.h"

namespace dms {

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
    /// Whether the warehouse exists and the user has a right to it.
    bool mayUseWarehouse(int sklad_id) const;
    /// Fills `goSklad`. Throws kNameNotFound for a warehouse that the user may not use.
    void selectWarehouse(int sklad_id);

    /// Closes every table of the host's session, for work that needs them exclusively.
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
