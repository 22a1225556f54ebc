#pragma once

#include "platform/suite/context.h"

namespace dms {

/// The stand-in for `goQV.Poslisms`. No gateway is connected: it adds the message to `smsarch`, and tells the
/// user that this is all it has done.
void archiveSms(const Context& context, const SmsRequest& request);

}  // namespace dms
