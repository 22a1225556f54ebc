#pragma once

#include "platform/suite/context.h"

namespace dms {

/// Stands in for the host's customer register: a plain list to pick from. With
/// PickedCustomer::kSuppliers among `kinds` it holds only the suppliers.
std::optional<PickedCustomer> pickCustomer(const Context& context, int z_id, int kinds);

}  // namespace dms
