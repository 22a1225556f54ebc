#pragma once

#include "platform/suite/context.h"

namespace dms {

/// The module's settings row, which all workstations of a data root share.
class InspectionSettings {
public:
    static constexpr auto kAlias = "nastproh";

    /// `cenymat`: which material price is preferred.
    enum PriceSource { kPriceList = 1, kStockCard = 2 };
    /// `cenypol`: which rows the totals count.
    enum CountedRows { kTickedRows = 1, kAllRows = 2 };

    /// Over the open settings table. An empty one gets its row.
    explicit InspectionSettings(Context& context);

    /// As the table has it now.
    int value(const char* field) const;
    /// Writes a value that differs. When another user holds the row, the field stays and the user is not
    /// bothered.
    void store(const char* field, int wanted);

    /// Labour is ticked when an inspection that is not filed opens.
    bool predvykaz() const { return value("predvykaz") == 1; }
    /// Material is ticked when an inspection that is not filed opens.
    bool predrezer() const { return value("predrezer") == 1; }
    /// The sheet shows prices.
    bool tiskceny() const { return value("tiskceny") == 1; }

private:
    Context& context_;
    Cursor& nastproh_;
};

}  // namespace dms
