#pragma once

#include "platform/suite/context.h"

namespace dms {

/// A new, empty request to the support program.
inline SupportRequest crea_podp() {
    return {};
}

/// `goPodpory`, made on first need. Null when the support program is not installed.
opodpory* supportObject(Context& context);

// Each of these hands one request to the support program and tells whether it was done. Without that program
// the request goes to the host's support log, and nothing is shown.

/// The "KX" request of a warehouse and make.
bool VYTVOR_KX(Context& context, int warehouse, int make);
/// Updates the list of parts that earn a bonus.
bool AKTUALIZACE_BD(Context& context);
/// Updates the list of marketing codes.
bool AKTUALIZACE_MK(Context& context);

}  // namespace dms
