#pragma once

#include "Didir214/catalogue/catalogue.h"
#include "Didir214/lists/work_list.h"

namespace dms {

/// `c_napln`: what is to be done (`uk_popis`) on which assembly (`us_popis`), in the order of the operation
/// codes. Only the first row of an operation carries its text. The tick says that the customer wants it.
class OperationList final : public WorkList {
public:
    static constexpr auto kAlias = "c_napln";

    OperationList(const InspectionCatalogue& catalogue, int p_id);

    /// The list as it stands in the job order's text.
    QStringList orderText() const;
    /// The list as it stands on the printed sheet.
    QStringList sheetText() const;
};

}  // namespace dms
