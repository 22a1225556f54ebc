#pragma once

#include "platform/tables/data_session.h"
#include "platform/tables/store/table_store.h"

namespace dms::tables {

/// Gives a new row what the table provides: auto-increment values and defaults.
class NewRows {
public:
    /// Fills the fields that are not among `row.fields`, and an auto-increment field that was given as empty.
    void complete(RowChange& row, TableStore& store, const DataSession::State& session);
    /// As complete(), for a row that has a value for every field.
    static void number(RowImage& row, TableStore& store);
    /// For when the table's fields have changed.
    void forget() { defaults_.clear(); }

private:
    Value defaultOf(int field, const TableStore& store, const DataSession::State& session);

    std::map<int, Expression> defaults_;
};

}  // namespace dms::tables
