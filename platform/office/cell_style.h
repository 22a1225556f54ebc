#pragma once

#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

namespace dms {

/// How a cell of a workbook looks.
struct CellStyle {
    enum class Horizontal { General, Left, Centre, Right };
    enum class Vertical { Top, Centre, Bottom };

    /// In the spreadsheet's own notation: "@" is text, "0.00" two decimals. Empty lets the value decide.
    QString numberFormat;
    QString fontName = QStringLiteral("Arial");
    int fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Horizontal horizontal = Horizontal::General;
    Vertical vertical = Vertical::Bottom;
    bool wrap = false;
    std::optional<quint32> fill;  ///< 0xRRGGBB
    bool border = false;          ///< a thin line on all four sides

    bool operator==(const CellStyle&) const = default;
};

/// The position of `style` in a list that holds each style once; a new one is added.
inline int internStyle(std::vector<CellStyle>& styles, const CellStyle& style) {
    const int position = static_cast<int>(std::ranges::find(styles, style) - styles.begin());
    if (position == std::ssize(styles))
        styles.push_back(style);
    return position;
}

/// Colour 35 of the spreadsheet's standard palette.
constexpr quint32 kLightGreenFill = 0xCCFFCC;

}  // namespace dms
