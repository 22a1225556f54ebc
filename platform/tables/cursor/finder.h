#pragma once

#include "platform/tables/cursor/row_scan.h"
#include "platform/tables/store/table_store.h"

namespace dms::tables {

/// Where to look for rows with given field values, and how to know them.
class Search {
public:
    const Route& route() const { return route_; }
    bool matches(const StoredRow& row) const;

private:
    friend class Finder;

    Route route_;
    RowImage probe_;  ///< a blank row with the wanted values
    std::vector<int> fields_;
};

/// Plans the searches of one cursor, and remembers which tag serves which fields.
class Finder {
public:
    /// Nothing when no row can have these values.
    std::optional<Search> search(const TableStore& store, const Record& wanted, const QString& tag) const;
    /// For when the table's tags or fields have changed.
    void forget() { plans_.clear(); }

private:
    struct Plan {
        std::vector<int> fields;
        QString namedTag;
        int tag = kNoTag;
        size_t terms = 0;  ///< of the tag's key, that the fields determine
    };

    const Plan& planFor(const TableStore& store, const std::vector<int>& fields, const QString& tag) const;

    mutable std::vector<Plan> plans_;
};

}  // namespace dms::tables
