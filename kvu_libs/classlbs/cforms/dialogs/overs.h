#pragma once

namespace dms {

/// The version stamp of the form library.
struct overs {
    const int overs = 20090525;
};

}  // namespace dms
