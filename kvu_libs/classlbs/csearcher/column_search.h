#pragma once

#include "platform/tables/cursor.h"
#include "platform/values/formats.h"

// The rules of the column search.
namespace dms {

struct SearchRequest {
    QString text;
    bool matchCase = false;
    bool wholeWord = false;
};

using SearchTest = std::function<bool(const Value&)>;

/// A text must contain the search text, a date as it is written must begin with it, and a number must equal
/// it. Empty for any other type. Throws kTypeMismatch when a number is wanted and the text is not one without
/// a sign.
SearchTest searchTestFor(Value::Type type, const SearchRequest& request, const Formats& formats);

enum class SearchStart { FirstRow, NextRow };

/// Moves to the first row that `wanted` accepts, in record order and under the filter, or else past the end.
/// The cursor's order stays.
bool searchInRecordOrder(Cursor& table, const RowPredicate& wanted, SearchStart start);

}  // namespace dms
