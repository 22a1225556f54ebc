/*
 * Hands the command line to runHost and returns its result as the exit code.
 */
#include "host/window/program.h"

int main(int argc, char** argv) {
    return dms::runHost(argc, argv);
}
