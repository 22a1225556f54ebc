/*
 * Turns a text style into a font of this machine, and measures, wraps and draws text with it. The
 * font is made too large by a fixed factor; measurements are divided by it and draw() scales the
 * painter down by it, so layout and painting rest on the same numbers.
 */
#include "platform/reports/typeface.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRegularExpression>

#include "platform/values/text.h"

namespace dms {
namespace {

/// Fonts are made this many times larger and drawn scaled down, so that no rounding to pixels shows.
constexpr int kMagnification = 20;
/// Lengths that went through a table are rounded.
constexpr double kSlack = 0.05;

QString installedFace(const QString& face) {
    if (QFontDatabase::families().contains(face, Qt::CaseInsensitive))
        return face;
    if (isFixedPitch(face))
        return "Liberation Mono";
    return face.startsWith("Times", Qt::CaseInsensitive) ? "Liberation Serif" : "Liberation Sans";
}

QFont fontOf(const TextStyle& style) {
    QFont font(installedFace(style.face));
    font.setStyleHint(isFixedPitch(style.face) ? QFont::Monospace : QFont::SansSerif);
    // Pixels, not points, keep the size free of any device's resolution: size 10 gives 200 pixels,
    // which draw() scales back to 10 units of the painter.
    font.setPixelSize(style.size * kMagnification);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Ligatures would make "fi" unsearchable in a PDF.
    font.setStyleStrategy(QFont::PreferNoShaping);
    // cut() adds up the widths of single characters; kerning would make a whole line differ from
    // that sum.
    font.setKerning(false);
    return font;
}

}  // namespace

bool isFixedPitch(const QString& face) {
    return std::ranges::any_of(std::array{u"Courier", u"Mono", u"Consol"},
                               [&](QStringView part) { return face.contains(part, Qt::CaseInsensitive); });
}

// Members are initialised in the order of their declaration, so font_ must stay ahead of metrics_
// in the class.
Typeface::Typeface(const TextStyle& style) : font_(fontOf(style)), metrics_(font_) {}

double Typeface::lineHeight() const {
    return metrics_.lineSpacing() / kMagnification;
}

double Typeface::width(const QString& text) const {
    return metrics_.horizontalAdvance(text) / kMagnification;
}

QString Typeface::cut(const QString& text, double room) const {
    double used = 0;
    for (qsizetype length = 0; length < text.size(); ++length) {
        used += metrics_.horizontalAdvance(text[length]) / kMagnification;
        // With characters 6 points wide and room 20, the fourth reaches 24 and three are kept.
        // Letting the first one through keeps wrap() from looping forever in a narrow box, and the
        // surrogate test keeps a pair together.
        if (used > room + kSlack && length > 0 && !text[length].isLowSurrogate())
            return text.left(length);
    }
    return text;
}

QStringList Typeface::wrap(const QString& text, double room) const {
    static const QRegularExpression kLineBreak("\r\n|\r|\n");
    QStringList lines;
    for (QString rest : text.split(kLineBreak)) {
        rest = trimRight(rest);
        // The body runs at least once, so an empty paragraph still gives an empty line.
        do {
            QString line = cut(rest, room);
            // The search starts one place behind the line, so a word that just fits stays whole:
            // of "ab cd ef" cut to "ab cd", the blank at 5 is found.
            const qsizetype blank = line.size() < rest.size() ? rest.lastIndexOf(u' ', line.size()) : -1;
            // A break within the leading blanks would give an empty line, so there the long word
            // is cut instead.
            if (blank > 0 && !trim(line.left(blank)).isEmpty())
                line.truncate(blank);
            rest = trimLeft(rest.sliced(line.size()));
            lines << trimRight(line);
        } while (!rest.isEmpty());
    }
    return lines;
}

void Typeface::draw(QPainter& painter, const PageText& text) const {
    double left = text.box.left();
    // A text 40 wide in a box of 100 moves by 60 when right-aligned and by 30 when centred.
    if (text.alignment != TextAlignment::Left)
        left += (text.box.width() - width(text.text)) / (text.alignment == TextAlignment::Centre ? 2 : 1);
    const QTransform before = painter.transform();
    painter.translate(left, text.box.top());
    painter.scale(1.0 / kMagnification, 1.0 / kMagnification);
    painter.setFont(font_);
    painter.setPen(QColor(text.style.colour));
    // drawText() takes the baseline, which lies one ascent below the top of the box.
    painter.drawText(QPointF(0, metrics_.ascent()), text.text);
    painter.setTransform(before);
}

}  // namespace dms
