#pragma once

#include "host/workshop/folders.h"
#include "host/workshop/host_settings.h"
#include "platform/suite/context.h"

namespace dms {

/// `goQV`, from the settings file and the tables of users and rights. While it lives it occupies the lowest
/// free workstation of the data folder, so that no two running copies share their temporary files.
class WorkshopConfiguration : public HostConfiguration {
public:
    /// Without `user`, the n-th workstation signs in the n-th user. Throws kNameNotFound for an unknown one.
    WorkshopConfiguration(const Context& context, const WorkshopFolders& folders,
                          const HostSettings& settings, std::optional<int> user);

    /// The number of the workstation that this copy occupies.
    int workstation() const { return workstation_; }

    Decimal ats_dph(int vatType) const override;
    Right upp_pos(int id1, int id2, int id3, int item) const override;
    Cursor& UseIncTbl(const QString& table, const QString& alias, DataSession& session) override;
    void WriteSSR(const QString& line) override;

private:
    int occupyWorkstation();
    void signIn(std::optional<int> user, int workstation);
    void setFolders(int workstation);
    void readSettings();

    const Context& context_;
    const WorkshopFolders& folders_;
    const HostSettings& settings_;
    std::unique_ptr<File> workstationLock_;
    int workstation_ = 0;
    std::vector<Record> rights_;
};

/// `goApp`, from the settings file and the folders of `goQV`.
class WorkshopApplication : public HostApplication {
public:
    WorkshopApplication(HostConfiguration& goQV, const WorkshopFolders& folders,
                        const HostSettings& settings);
};

}  // namespace dms
