#pragma once

#include "kvu_libs/classlbs/cfind/find_host.h"

// What the find bar makes of the text in a box.
namespace dms {

/// `Other` is a logical, a memo or a date-time: it can only be filtered as empty or not empty.
enum class FindType { Text, Number, Date, Other };

FindType findTypeOf(const Field& field);
/// The type of the values that a condition compares; null for `Other`.
Value::Type comparedTypeOf(FindType type);

/// The beginning of the index key to seek. Blanks typed behind the text count, unless zeros are inserted.
QString seekKeyOf(const QString& typed, const FindKey& key);

/// Whether a box may be left with this text.
bool isValidFindEntry(const QString& typed, FindType type, Comparison comparison, const Formats& formats);

/// Whether the text begins as a scanner's input does.
bool looksScanned(const QString& typed);
/// The part number for a scanner's input, by the current warehouse's rules and the open table BARCODE.
/// Nothing for a text that stays as it was typed.
std::optional<QString> partNumberOfScan(const Context& context, const QString& typed);

}  // namespace dms
