#pragma once

#include <vector>

#include "platform/tables/data_session.h"

namespace dms {

/// The tables that a form opens before it loads and closes when it goes. The first one is selected.
struct DataEnvironment {
    struct Table {
        QString database;  ///< path of the container; empty for a free table
        QString source;    ///< name in the container, or path of the free table
        OpenOptions options;
        Buffering buffering = Buffering::None;
    };

    std::vector<Table> tables;
    /// False once a failure to open a table has been reported.
    bool lde_ok = true;
};

}  // namespace dms
