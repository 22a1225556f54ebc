#pragma once

#include <QStringList>

namespace dms {

/// Capitals and small letters, Czech ones included. The length never changes.
QString upper(QString text);
QString lower(QString text);

/// Only 0 to 9, where QChar::isDigit() takes the digits of every script.
inline bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

/// These remove blanks only, not tabs or line breaks.
QString trimLeft(QString text);
QString trimRight(QString text);
QString trim(QString text);
QStringView withoutTrailingBlanks(QStringView text);

/// Exactly `width` characters: filled on the named side, or cut at the right.
QString padRight(const QString& text, int width, QChar fill = u' ');
QString padLeft(const QString& text, int width, QChar fill = u' ');

/// Equal apart from letter case and trailing blanks, as the names of fields, tags and aliases are.
bool sameName(QStringView a, QStringView b);

/// Whether the whole text fits the pattern: `*` is any run of characters, `?` any one. Case matters.
bool matchesWildcards(QStringView pattern, QStringView text);

/// Splits at line breaks (CR LF, CR or LF), then at blanks into lines of at most `width` characters; a longer
/// word is cut. Empty lines and the blanks that lead a paragraph stay; an empty text has no lines.
QStringList wrapLines(const QString& text, int width);

}  // namespace dms
