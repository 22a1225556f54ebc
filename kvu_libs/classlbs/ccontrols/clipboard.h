#pragma once

#include "platform/suite/context.h"

namespace dms {

/// Puts a value on the clipboard and says so in a box that closes by itself: a text as it is, a number
/// without trailing zeros, a date or date-time in the session's format. An empty or a logical value copies
/// nothing and shows nothing.
void copyToClipboard(const Context& context, const Value& value);

}  // namespace dms
