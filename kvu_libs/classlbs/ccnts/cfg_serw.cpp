/*
 * Extends the general system configuration with the start and shutdown procedures, date formats,
 * search path and procedure libraries of one application.
 */
#include "kvu_libs/classlbs/ccnts/cfg_serw.h"

#include "programs/session/session_setup.h"

namespace dms {

cfg_serw::cfg_serw(Context& context) : systemconfiguration(context) {
    cappproc = "obecne";
    cshutdownproc = {"ukonci_program", UKONCI_PROGRAM};
}

void cfg_serw::setup_set() {
    // The base setup runs first, so the settings below have the last word.
    systemconfiguration::setup_set();
    Formats& formats = context().session.settings().formats;
    formats.dates = Formats::Dates::German;
    formats.century = true;
    appendToSearchPath(R"(,..\kvu_libs\menu, ..\kvu_libs\forms)");
    for (const char* library : {"obecnevr", "obecnekv", "defclass"})
        loadProcedures(library);
}

}  // namespace dms
