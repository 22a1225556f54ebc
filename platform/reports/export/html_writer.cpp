/*
 * Turns a paged Document into one HTML file that needs no other: a page becomes a section of its
 * own size, and its shapes, pictures and texts become absolutely positioned children. They are
 * written in that order, so texts lie above pictures and pictures above shapes. The distinct text
 * styles are collected while the body is written, so the body has to be built before the style
 * rules, although it stands after them in the result.
 */
#include <QRegularExpression>
#include <QTextStream>

#include "platform/reports/export/writers.h"
#include "platform/reports/typeface.h"

namespace dms {
namespace {

const char* const kStyleSheet =
    "body{margin:0;background:#ddd}\n"
    "section{position:relative;overflow:hidden;margin:12pt auto;background:#fff}\n"
    "section>*{position:absolute;box-sizing:border-box;margin:0}\n"
    "p{display:flex;white-space:pre}\n"
    "@media print{body{background:none}section{margin:0;break-inside:avoid;print-color-adjust:exact}}\n";

/// The paper of the report, so that a browser prints each page on a sheet of its own size and turned the
/// same way, and breaks nowhere else.
QString pageRule(const Document& document) {
    // Without pages there is no front() to take a size from, so only the margin is set.
    if (document.pages.empty())
        return "@page{margin:0}\n";
    struct Paper {
        const char* name;
        QSizeF size;  // portrait, in points
    };
    // Lets rounded sizes match too: a page of 595 x 842 differs from A4 by less than 1.5 points
    // each way.
    constexpr double kTolerance = 1.5;
    static const Paper kPapers[] = {{"A3", {841.89, 1190.55}},
                                    {"A4", {595.28, 841.89}},
                                    {"A5", {419.53, 595.28}},
                                    {"letter", {612, 792}},
                                    {"legal", {612, 1008}}};
    const QSizeF size = document.pages.front().size;
    // The table holds portrait sizes, so a wide page is turned for the comparison: 842 x 595
    // becomes 595 x 842, matches A4 and gives "size:A4 landscape".
    const bool landscape = size.width() > size.height();
    const QSizeF upright = landscape ? size.transposed() : size;
    for (const Paper& paper : kPapers) {
        if (std::abs(upright.width() - paper.size.width()) < kTolerance &&
            std::abs(upright.height() - paper.size.height()) < kTolerance)
            return QString("@page{size:%1 %2;margin:0}\n")
                .arg(paper.name, landscape ? "landscape" : "portrait");
    }
    // The unturned width and height go out here, so the numbers themselves carry the orientation.
    return QString("@page{size:%1pt %2pt;margin:0}\n").arg(size.width()).arg(size.height());
}

QString place(const QRectF& box) {
    return QString::asprintf("left:%.2fpt;top:%.2fpt;width:%.2fpt;height:%.2fpt", box.left(), box.top(),
                             box.width(), box.height());
}

QString styleRule(const TextStyle& style) {
    // A quote in the face would end the quoted name in the rule, and a brace or "<" could end more
    // than that, so such characters are dropped.
    static const QRegularExpression kNotOfAName("[^\\w :.-]", QRegularExpression::UseUnicodePropertiesOption);
    return QString("font:%1%2%3pt '%4',%5;color:%6%7")
        .arg(style.italic ? "italic " : "", style.bold ? "bold " : "", QString::number(style.size),
             QString(style.face).remove(kNotOfAName), isFixedPitch(style.face) ? "monospace" : "sans-serif",
             QColor(style.colour).name(), style.underline ? ";text-decoration:underline" : "");
}

void writeShape(QTextStream& out, const PageShape& shape) {
    // The pen runs along the middle of the outline, but a border-box border lies inside its box,
    // so the box grows by half a pen on each side. A horizontal line at top 100 with a pen of 2
    // gets top 99 and height 2, which its border-top fills exactly.
    const double half = shape.penWidth / 2;
    out << "<div style=\"" << place(shape.box.adjusted(-half, -half, half, half));
    // A box without height or width is a line and gets one border; borders on all sides would draw
    // it double.
    if (shape.penWidth > 0)
        out << (shape.box.height() == 0 ? ";border-top:"
                                        : (shape.box.width() == 0 ? ";border-left:" : ";border:"))
            << shape.penWidth << "pt solid " << QColor(shape.penColour).name();
    if (shape.fill)
        out << ";background:" << QColor(*shape.fill).name();
    if (shape.cornerRadius > 0)
        out << ";border-radius:" << shape.cornerRadius << "pt";
    out << "\"></div>\n";
}

}  // namespace

QByteArray toHtml(const Document& document) {
    constexpr const char* kAlignments[] = {"", ";justify-content:flex-end", ";justify-content:center"};
    std::map<TextStyle, size_t> classes;
    QString body;
    QTextStream out(&body);
    for (const PrintedPage& page : document.pages) {
        out << "<section style=\"width:" << page.size.width() << "pt;height:" << page.size.height()
            << "pt\">\n";
        for (const PageShape& shape : page.shapes)
            writeShape(out, shape);
        for (const PagePicture& picture : page.pictures)
            out << "<img alt=\"\" style=\"" << place(picture.box) << "\" src=\"data:image/png;base64,"
                << toPng(picture.image).toBase64() << "\">\n";
        // size() is taken before the insertion, so the first style gets number 0 and the next new
        // one 1; a style met before returns the number it has.
        for (const PageText& text : page.texts)
            out << "<p class=\"s" << classes.try_emplace(text.style, classes.size()).first->second
                << "\" style=\"" << place(text.box) << kAlignments[static_cast<int>(text.alignment)] << "\">"
                << text.text.toHtmlEscaped() << "</p>\n";
        out << "</section>\n";
    }

    QString rules = kStyleSheet + pageRule(document);
    for (const auto& [style, number] : classes)
        rules += ".s" + QString::number(number) + u'{' + styleRule(style) + "}\n";
    // The arguments are filled in together, in one pass, so a "%1" in a printed text stays as it
    // is. Chained arg() calls would replace it.
    return QString(
               "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
               "<style>\n%2</style>\n</head>\n<body>\n%3</body>\n</html>\n")
        .arg(document.name.toHtmlEscaped(), rules, body)
        .toUtf8();
}

}  // namespace dms
