#pragma once

#include <span>

#include "platform/values/structure.h"

// Numbers, dates and logical values as they lie in a row.
namespace dms::tables {

/// Nothing for a number field that holds no number. An impossible date reads as the empty one.
std::optional<Value> readCell(FieldType type, QByteArrayView cell);

/// Throws kTypeMismatch or kNumericOverflow, and leaves the cell as it was.
void writeCell(const Field& field, const Value& value, std::span<char> cell);

}  // namespace dms::tables
