#pragma once

#include "platform/suite/context.h"

// The beginning of a data session and the end of the application.
namespace dms {

enum class CurrencySetup { FromHost, Unchanged };

/// Gives the context's data session the suite's standard settings: deleted rows hidden, two decimals, the
/// decimal comma, day.month.year with the century, the 24-hour clock, and the host's currency symbol behind
/// the amount. Shared opening, several locks at once, weeks from Monday and working without questions hold in
/// every session anyway.
void private_setcollection(Context& context, CurrencySetup currency = CurrencySetup::FromHost);

/// The shutdown procedure: lets the current warehouse save its state and ends the host's event loop.
void UKONCI_PROGRAM(Context& context);

}  // namespace dms
