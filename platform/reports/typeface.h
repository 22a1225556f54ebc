#pragma once

#include <QFontMetricsF>
#include <map>

#include "platform/reports/page.h"

class QPainter;

namespace dms {

/// A text style as this machine's fonts give it. It measures and draws the same on every device, so a page
/// that was laid out once fits the screen, the printer and a PDF alike. Lengths are in points.
class Typeface {
public:
    /// A face that is not installed gives way to a Liberation font of its kind.
    explicit Typeface(const TextStyle& style);

    double lineHeight() const;
    double width(const QString& text) const;
    /// As much of the text's beginning as fits, and at least one character.
    QString cut(const QString& text, double room) const;
    /// Splits at line breaks, then at blanks; a longer word is cut. Blanks that lead a paragraph stay.
    QStringList wrap(const QString& text, double room) const;

    void draw(QPainter& painter, const PageText& text) const;

private:
    QFont font_;
    QFontMetricsF metrics_;
};

/// Makes each style's typeface once.
class Typefaces {
public:
    const Typeface& operator[](const TextStyle& style) {
        return faces_.try_emplace(style, style).first->second;
    }

private:
    std::map<TextStyle, Typeface> faces_;
};

/// Whether the face's letters are all of one width, judged by its name.
bool isFixedPitch(const QString& face);

}  // namespace dms
