/*
 * Creates the discounts, rates and data tools that the host provides itself, a new object at each
 * call, owned by the caller and built on the context passed in.
 */
#include "host/workshop/siblings/workshop_siblings.h"

#include "host/workshop/siblings/pricing.h"
#include "host/workshop/siblings/table_upgrader.h"

namespace dms {

std::unique_ptr<zak_slevy> WorkshopSiblings::createDiscounts(Context& context) {
    return std::make_unique<AgreedDiscounts>(context);
}

std::unique_ptr<zak_sazby> WorkshopSiblings::createRates(Context& context) {
    return std::make_unique<ModelRates>(context);
}

std::unique_ptr<comm_datatools> WorkshopSiblings::createDataTools(Context& context) {
    return std::make_unique<TableUpgrader>(context);
}

}  // namespace dms
