#include "platform/widgets/base/system_configuration.h"

#include <utility>

namespace dms {

void systemconfiguration::start() {
    if (!cappproc.isEmpty())
        loadProcedures(cappproc);
    setup_set();
}

void systemconfiguration::shutDown() {
    if (!std::exchange(shutDown_, true) && cshutdownproc.run)
        cshutdownproc.run(context_);
}

void systemconfiguration::setup_set() {
    context_.session.settings().hideDeleted = true;
}

void systemconfiguration::loadProcedures(const QString& library) {
    if (!procedureLibraries_.contains(library, Qt::CaseInsensitive))
        procedureLibraries_ << library;
}

}  // namespace dms
