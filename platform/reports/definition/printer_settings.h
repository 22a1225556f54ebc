#pragma once

#include <QPageSize>
#include <QString>

namespace dms {

constexpr double kPointsPerMillimetre = 72 / 25.4;

/// What the lines "KEY=value" of a report's header record ask of the printer.
struct PrinterSettings {
    /// The values are the codes of the line DUPLEX.
    enum class Duplex { PrinterDefault = 0, OneSided = 1, LongEdge = 2, ShortEdge = 3 };

    /// PAPERSIZE, a paper number of Windows; or PAPERWIDTH and PAPERLENGTH, in tenths of a millimetre.
    QPageSize paper{QPageSize::A4};
    bool landscape = false;  ///< ORIENTATION=1
    Duplex duplex = Duplex::PrinterDefault;
    int copies = 1;  ///< COPIES

    /// Keys are read in any letter case. Of two lines with one key the later holds; other keys and values
    /// that mean nothing are passed over.
    static PrinterSettings parse(const QString& lines);

    /// In points, as the page is read.
    QSizeF pageSize() const;
};

/// `lines` with "KEY=value" and CR LF added as a line of its own.
QString withSettingAdded(const QString& lines, const QString& key, int value);

/// `lines` with every line that begins with ORIENTATION replaced, or with that line added when the word
/// occurs nowhere.
QString withOrientation(const QString& lines, bool landscape);

}  // namespace dms
