/*
 * Turns the KEY=value lines of a report's header into PrinterSettings, and edits such lines as
 * text. parse() first gathers the numbers by key, so that a later line overwrites an earlier one,
 * and then picks paper, orientation, duplex and copies from them. The two free functions build new
 * text and leave their argument alone.
 */
#include "platform/reports/definition/printer_settings.h"

#include <QMap>
#include <QRegularExpression>

namespace dms {
namespace {

QStringList linesOf(const QString& text) {
    QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    // Splitting gives at least one piece, so back() exists even for empty text. The empty piece
    // behind a final line end is dropped.
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

PrinterSettings PrinterSettings::parse(const QString& lines) {
    QMap<QString, int> numbers;
    for (const QString& line : linesOf(lines))
        numbers[line.section(u'=', 0, 0).trimmed().toUpper()] = line.section(u'=', 1).toInt();

    PrinterSettings settings;
    const QPageSize::PageSizeId standard = QPageSize::id(numbers["PAPERSIZE"]);
    const QSizeF millimetres(numbers["PAPERWIDTH"] / 10.0, numbers["PAPERLENGTH"] / 10.0);
    // An absent key reads as 0, for which QPageSize::id() answers Custom. Then both measures must
    // be above 0, as 1000 and 620 are for 100 x 62 mm; otherwise A4 stays.
    if (standard != QPageSize::Custom)
        settings.paper = QPageSize(standard);
    else if (!millimetres.isEmpty())
        settings.paper = QPageSize(millimetres, QPageSize::Millimeter);
    settings.landscape = numbers["ORIENTATION"] == 1;
    if (const int duplex = numbers["DUPLEX"]; duplex >= 1 && duplex <= 3)
        settings.duplex = static_cast<Duplex>(duplex);
    settings.copies = std::max(1, numbers["COPIES"]);
    return settings;
}

QSizeF PrinterSettings::pageSize() const {
    // Asked for points, QPageSize rounds to whole ones, and a sheet full of labels would lose its last row.
    const QSizeF upright = paper.size(QPageSize::Millimeter) * kPointsPerMillimetre;
    return landscape ? upright.transposed() : upright;
}

QString withSettingAdded(const QString& lines, const QString& key, int value) {
    const bool ended = lines.isEmpty() || lines.endsWith(u'\n') || lines.endsWith(u'\r');
    return lines + (ended ? "" : "\r\n") + key + u'=' + QString::number(value) + "\r\n";
}

QString withOrientation(const QString& lines, bool landscape) {
    const QString key = "ORIENTATION";
    if (!lines.contains(key, Qt::CaseInsensitive))
        return withSettingAdded(lines, key, landscape);
    QString result;
    for (const QString& line : linesOf(lines))
        result = line.startsWith(key, Qt::CaseInsensitive) ? withSettingAdded(result, key, landscape)
                                                           : result + line + "\r\n";
    return result;
}

}  // namespace dms
