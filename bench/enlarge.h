#pragma once

#include <functional>

#include "platform/suite/context.h"
#include "platform/tables/transaction.h"

namespace dms {

/// Adds copies of the table's first row up to `rows` rows, each with the changes for its number.
inline void enlarge(Context& context, const QString& path, int rows,
                    const std::function<Record(int)>& changes) {
    DataSession session(context.session.engine());
    Cursor& table = session.open(context.dataPath(path), {.exclusive = true});
    std::vector<Value> values;
    for (const auto& [name, value] : table.record())
        values.push_back(value);

    Transaction transaction(session, Transaction::Kind::Bulk);
    for (int n = table.recordCount(); n < rows; ++n) {
        for (const auto& [name, value] : changes(n))
            values[table.structure().indexOf(name)] = value;
        table.insertRow(values);
    }
    transaction.commit();
}

}  // namespace dms
