#pragma once

#include "platform/values/structure.h"

namespace dms {

/// A table's fields for a cursor of copies of its rows, which must draw no keys of their own.
inline Structure withoutDefaults(const Structure& structure) {
    std::vector<Field> fields = structure.fields();
    for (Field& field : fields) {
        field.defaultExpression.clear();
        field.autoIncrement = false;
    }
    return Structure(std::move(fields));
}

}  // namespace dms
