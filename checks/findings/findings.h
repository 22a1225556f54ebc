#pragma once

#include "platform/suite/context.h"

// The checks that end in a text. Each gives lines that end in CR LF, and nothing when all is well. They open
// the tables that the session lacks and close those again.
namespace dms {

/// What keeps the job-order variants, or only the current one of `vzk`, from being invoiced.
QString variantFindings(const Context& context, bool allVariants);

/// The stock of a part, of its successors (N) and of its predecessors (P) in the current warehouse.
QString substituteFindings(const Context& context, const QString& partNumber);

/// The warehouses without a main account, whatever the filters of `sklady` and `sucty`.
QString accountFindings(const Context& context);

}  // namespace dms
