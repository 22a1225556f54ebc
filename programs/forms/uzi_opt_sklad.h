#pragma once

#include "platform/widgets/controls/containers.h"

namespace dms {

/// The page for a user's warehouse options, which the host fills.
class UziOptSklad : public Page {
public:
    using Page::Page;
};

}  // namespace dms
