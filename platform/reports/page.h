#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/reports/definition/printer_settings.h"
#include "platform/values/value.h"

// A laid-out report, as plain data: what printer, preview and every kind of file draw from. Lengths are in
// points (1/72 inch), from the top left corner of the paper.
namespace dms {

enum class TextAlignment { Left, Right, Centre };

struct TextStyle {
    QString face = QStringLiteral("Arial");
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QRgb colour = qRgb(0, 0, 0);

    bool operator==(const TextStyle&) const = default;
    bool operator<(const TextStyle& other) const {
        return std::tie(size, bold, italic, underline, colour, face) <
               std::tie(other.size, other.bold, other.italic, other.underline, other.colour, other.face);
    }
};

/// One line of text; its box is one line high.
struct PageText {
    QRectF box;
    QString text;
    TextStyle style;
    TextAlignment alignment = TextAlignment::Left;
    /// The number or date that the text shows, for spreadsheets; otherwise null.
    Value value;
};

/// A box, or a line: then `box` has no width or no height.
struct PageShape {
    QRectF box;
    double penWidth = 0.5;  ///< 0: no outline
    QRgb penColour = qRgb(0, 0, 0);
    std::optional<QRgb> fill;
    double cornerRadius = 0;

    bool isLine() const { return box.width() == 0 || box.height() == 0; }
};

struct PagePicture {
    QRectF box;
    QImage image;
};

/// Shapes lie at the back and texts in front.
struct PrintedPage {
    QSizeF size;
    std::vector<PageShape> shapes;
    std::vector<PagePicture> pictures;
    std::vector<PageText> texts;
};

struct Document {
    QString name;  ///< of the report
    PrinterSettings settings;
    std::vector<PrintedPage> pages;
};

}  // namespace dms
