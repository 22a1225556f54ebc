#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QMap>

class QWidget;

namespace dms {

/// Sets the application's style, font, icon theme and Czech standard texts. A host calls it once.
void setUpAppearance();

/// The theme icon that stands for one of the suite's picture names, such as "Sklad1.bmp": folder, extension
/// and letter case do not count. Throws kNameNotFound for a name that the table in pictures.cpp lacks.
QIcon picture(const QString& name);
/// That table: for each picture name, the name of its theme icon or the one character that is drawn for it.
QMap<QString, QString> pictureTable();

/// A font by the name that the suite stores, with a fitting substitute where it is not installed.
QFont suiteFont(const QString& family, int points, bool bold = false, bool italic = false);

/// Colours are stored as red + 256 * green + 65536 * blue.
QColor storedColour(qint64 number);

/// An invalid colour brings back the usual one.
/// How wide a short code of that many letters and digits can be, such as a unit or an order number that fills
/// its field.
int codeWidth(const QFontMetrics& metrics, int characters);
/// The longest field that holds such a code, rather than a name or a note.
inline constexpr int kLongestCode = 12;

void setBackColor(QWidget& widget, const QColor& colour);
void setForeColor(QWidget& widget, const QColor& colour);

}  // namespace dms
