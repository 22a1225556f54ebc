#pragma once

namespace dms {

/// The whole run of the stand-in host. Gives the exit code: 0, 1 after a failure, 2 for a wrong command line.
int runHost(int argc, char** argv);

}  // namespace dms
