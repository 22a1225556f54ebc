#pragma once

#include "platform/suite/context.h"

// What a code stands for.
namespace dms {

/// The name of a payment kind, by its letter. Selects the cursor `zakbez`, which must be open.
QString NazUhr(Context& context, const QString& kind);

/// Why a request for a document number failed, by its result.
QString id_cisdok_error(const Context& context, int result);

struct ValueCase {
    Value when;
    Value result;
};
enum class TextMatch {
    Beginning,  ///< a text is compared only as far as the case reaches
    Exact,
};

/// The result of the first case that equals the value, else `otherwise`. Null equals only null; a case of
/// another type than the value throws kTypeMismatch.
Value ccase(const Value& value, const std::vector<ValueCase>& cases, const Value& otherwise = {},
            TextMatch match = TextMatch::Beginning);

}  // namespace dms
