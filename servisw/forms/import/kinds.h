#pragma once

#include <vector>

#include "platform/values/structure.h"

namespace dms {

/// One field of an import cursor.
struct ImportField {
    QString name;  ///< in capitals, as the mapping tables store it
    QString type;  ///< "C(20)", "N(10,2)", "I" or "D"
    QString caption;
    /// The table, under the data root, that its value will end in. That field's type decides the conversion.
    QString targetTable;
    QString targetField = name;
};

/// One kind of data that another system can deliver.
struct ImportKind {
    enum Id { kStockCards, kCustomers, kVehicles, kPositions, kPriceList };

    Id id;
    QString code;  ///< "sk", "zk", "vz", "po" or "ce"
    QString sourceAlias;
    /// The import field without which a row means nothing to the target: a row that leaves it empty is
    /// passed over. Empty for positions.
    QString keyField;
    /// None for positions, which have their place in the source definitions but cannot be imported.
    std::vector<ImportField> fields;
    /// A mapping column that begins with "=" is an expression.
    bool allowsExpressions = false;
    /// Already the load needs the target tables for itself.
    bool loadsExclusively = false;

    /// The alias of the import cursor, and the name of the mapping table.
    QString cursorName() const { return code + "_tmp"; }
    Structure structure() const;

    // Its three fields in the source definitions.
    QString switchField() const { return "zdr_" + code; }
    QString fileField() const { return switchField() + 'f'; }
    QString startRowField() const { return switchField() + 's'; }
};

/// In the order of their ids.
const std::vector<ImportKind>& importKinds();

inline const ImportKind& importKind(ImportKind::Id id) {
    return importKinds()[id];
}

}  // namespace dms
