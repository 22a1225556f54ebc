#pragma once

#include "kvu_libs/forms/print/print_call.h"

namespace dms {

/// What the user wants with a document that has been signed before.
enum class SignedBefore { ShowIt, SignAgain, PrintUnsigned, Nothing };

enum class Signing {
    Skipped,  ///< the component is not active, or the user prints without it: printing goes on
    Refused,  ///< the caller gave no data for a signature
    Handled,  ///< the component had the document, or the user wanted no more: nothing is printed
};

/// Has the suite's signature component sign the report `workingCopy`, tells the user how it went, and keeps
/// the outcome in `goQV.oSignature`.
Signing signDocument(Context& context, PrintParameters& call, const QString& workingCopy,
                     const std::function<SignedBefore()>& ask);

}  // namespace dms
