#pragma once

#include <vector>

#include "platform/values/error.h"
#include "platform/values/value.h"

namespace dms::expr {

struct Token {
    enum class Kind { Literal, Name, Symbol, End };

    Kind kind = Kind::End;
    /// A name in small letters, with its points. Of a symbol the usual spelling: "<>" for "!=" and "#", "and"
    /// for ".AND.", "not" for "!".
    QString spelling;
    Value literal;
    qsizetype start = 0;
    qsizetype end = 0;
};

/// The last token is the End. Throws kSyntaxError.
std::vector<Token> tokenize(const QString& text);

/// The error for a fault found at `position` of an expression's text.
Error faultAt(int number, const QString& fault, const QString& text, qsizetype position,
              std::source_location where = std::source_location::current());

/// As much of an expression as a message has room for.
QString excerpt(const QString& text);

}  // namespace dms::expr
