#pragma once

#include "platform/widgets/base/error_manager.h"

namespace dms {

/// The error manager of the service application, with its own error table.
class err_serw : public errormanager {
public:
    explicit err_serw(const Context& context) : errormanager(context, "err_serw") {}
};

}  // namespace dms
