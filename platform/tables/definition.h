#pragma once

#include <vector>

#include "platform/values/code_page.h"
#include "platform/values/structure.h"

namespace dms {

/// One order of a table's compound index.
struct Tag {
    QString name;  ///< any letter case; only the first ten characters count
    QString key;   ///< an expression such as "STR(sklad_id)+sjkpov"
    QString condition;
    bool descending = false;
    bool candidate = false;  ///< a row whose key another live row has is refused with kDuplicateKey

    bool operator==(const Tag&) const = default;
};

/// All that is needed to make a table.
struct TableDefinition {
    Structure structure;
    std::vector<Tag> tags;
    CodePage codePage = CodePage::Windows1250;
};

}  // namespace dms
