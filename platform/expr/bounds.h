#pragma once

#include "platform/values/error.h"

// Expressions come from files. These bounds keep a damaged or hostile one from exhausting stack, memory or
// time.
namespace dms::expr {

constexpr qsizetype kMaxSourceLength = 16'384;
constexpr int kMaxDepth = 200;
constexpr qint64 kMaxTextLength = 1 << 20;
constexpr qint64 kMaxSearchSteps = 1 << 26;

/// Call it before making a text of that length.
inline void checkLength(qint64 length) {
    if (length > kMaxTextLength)
        throw Error(kInvalidArgument, "Výsledný text je příliš dlouhý.");
}

/// Call it before a search, which at worst compares every character of one text with every one of the other.
inline void checkSearch(QStringView sought, QStringView text) {
    if (sought.size() * text.size() > kMaxSearchSteps)
        throw Error(kInvalidArgument, "Prohledávaný text je příliš dlouhý.");
}

}  // namespace dms::expr
