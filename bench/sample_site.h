#pragma once

#include <QTemporaryDir>

#include "host/workshop/sample_data/install.h"
#include "host/workshop/workshop.h"
#include "platform/widgets/desktop/qt_desktop.h"
#include "platform/widgets/desktop/system_clock.h"

namespace dms {

/// The stand-in host on a fresh copy of the sample data, with the real clock and a real desktop.
template <class DesktopClass = QtDesktop>
class SampleSite {
public:
    SampleSite() {
        installSampleData(folders_, clock_.now(), Durability::Throwaway);
        host_.emplace(folders_, files_, desktop, clock_);
    }

    Workshop& host() { return *host_; }

    DesktopClass desktop;

private:
    QTemporaryDir temporary_;
    WorkshopFolders folders_{temporary_.path()};
    FileSystem files_{folders_.program()};
    SystemClock clock_;
    std::optional<Workshop> host_;
};

}  // namespace dms
