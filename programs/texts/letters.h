#pragma once

#include <QByteArray>
#include <QString>

namespace dms {

/// Each character that `from` holds becomes the one at the same place in `to`, or goes when `to` is shorter.
QString replaceLetters(QStringView text, QStringView from, QStringView to);

/// The text without its Czech accents.
QString bezdiakr(const QString& text);
/// In mode 0 as bezdiakr(), but ň and Ň stay: stored keys were made that way. Other modes change nothing.
QString fdia(const QString& text, int mode = 0);

/// A capital, then small letters.
QString FPROPER(const QString& text);

/// To and from code page 895.
QByteArray ccptokam(const QString& text);
QString kamtoccp(QByteArrayView bytes);

/// Enciphers a text, byte by byte in code page 1250; the same call deciphers it. Stored texts rely on its key
/// stream, which is the suite's own and no protection by today's standards. Throws kInvalidArgument for an
/// empty key, and for a character that the code page lacks.
QString aRC4(const QString& text, const QString& key);

}  // namespace dms
