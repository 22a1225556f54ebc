#pragma once

#include <QByteArray>
#include <QString>
#include <compare>

namespace dms {

enum class CodePage { Windows1250 = 1250, Windows1252 = 1252, Dos852 = 852, Dos895 = 895, Dos437 = 437 };

/// Every byte gives one character, and encode() gives the byte back.
QString decode(QByteArrayView bytes, CodePage codePage = CodePage::Windows1250);
/// Every character gives one byte; one that the code page lacks gives '?'.
QByteArray encode(QStringView text, CodePage codePage = CodePage::Windows1250);

/// Orders two texts by their code page 1250 bytes, the shorter one filled with blanks.
std::strong_ordering compareEncoded(QStringView a, QStringView b);

}  // namespace dms
