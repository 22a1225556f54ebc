#pragma once

#include "platform/widgets/base/system_configuration.h"

namespace dms {

/// The frame of the service application: German dates with the century, the shared folders on the search
/// path, the general procedure libraries, and UKONCI_PROGRAM as the shutdown procedure.
class cfg_serw : public systemconfiguration {
public:
    explicit cfg_serw(Context& context);

protected:
    void setup_set() override;
};

}  // namespace dms
