/*
 * Rebuilds printed pages as a flowing text document. Each page opens with a low paragraph that
 * anchors its shapes and pictures, placed by page coordinates behind the text; its texts follow as
 * one paragraph per row, with tab stops for the horizontal positions. Vertical positions result
 * from the spacing and height of the rows before, so a change in any row's height moves everything
 * below it on the page.
 */
#include "platform/reports/export/open_document.h"
#include "platform/reports/export/text_rows.h"
#include "platform/reports/export/writers.h"

namespace dms {
namespace {

using odf::length;

/// The attributes of a drawing that is placed on the page, behind the text.
QString drawing(OpenDocument& xml, const QString& look, int order) {
    const QString style = xml.style(
        "graphic",
        "<style:graphic-properties " + look +
            " style:wrap=\"run-through\" style:run-through=\"background\" style:flow-with-text=\"false\""
            " style:horizontal-pos=\"from-left\" style:horizontal-rel=\"page\""
            " style:vertical-pos=\"from-top\" style:vertical-rel=\"page\"/>");
    return QString("text:anchor-type=\"paragraph\" draw:style-name=\"%1\" draw:z-index=\"%2\"")
        .arg(style)
        .arg(order);
}

QString place(const QRectF& box) {
    return QString("svg:x=\"%1\" svg:y=\"%2\" svg:width=\"%3\" svg:height=\"%4\"")
        .arg(length(box.left()), length(box.top()), length(box.width()), length(box.height()));
}

QString shapeXml(OpenDocument& xml, const PageShape& shape, int order) {
    // A missing fill still gets a colour, black from value_or(0), but "none" in draw:fill keeps it
    // from showing.
    const QString look = QString(
                             "draw:stroke=\"%1\" svg:stroke-width=\"%2\" svg:stroke-color=\"%3\" "
                             "draw:fill=\"%4\" draw:fill-color=\"%5\"")
                             .arg(shape.penWidth > 0 ? "solid" : "none", length(shape.penWidth),
                                  QColor(shape.penColour).name(), shape.fill ? "solid" : "none",
                                  QColor(shape.fill.value_or(0)).name());
    const QRectF& box = shape.box;
    // A line is given by its two ends instead of a size: left 10, top 20, width 100 and height 0
    // run from 10,20 to 110,20.
    if (shape.isLine())
        return QString("<draw:line %1 svg:x1=\"%2\" svg:y1=\"%3\" svg:x2=\"%4\" svg:y2=\"%5\"/>")
            .arg(drawing(xml, look, order), length(box.left()), length(box.top()), length(box.right()),
                 length(box.bottom()));
    return QString("<draw:rect %1 %2 draw:corner-radius=\"%3\"/>")
        .arg(drawing(xml, look, order), place(box), length(shape.cornerRadius));
}

// The picture is embedded in the XML as base64, so the flat and the zipped form use the same body
// and the manifest has no picture files to list.
QString pictureXml(OpenDocument& xml, const PagePicture& picture, int order) {
    return QString(
               "<draw:frame %1 "
               "%2><draw:image><office:binary-data>%3</office:binary-data></draw:image></draw:frame>")
        .arg(drawing(xml, "draw:stroke=\"none\" draw:fill=\"none\"", order), place(picture.box),
             QString::fromLatin1(toPng(picture.image).toBase64()));
}

// Tab stops belong to the paragraph style, so rows share a style only when their spacing, height
// and stops are all equal.
void addParagraph(OpenDocument& xml, const QString& attributes, const QString& tabStops,
                  const QString& content) {
    const QString style =
        xml.style("paragraph", QString("<style:paragraph-properties %1><style:tab-stops>%2</style:tab-stops>"
                                       "</style:paragraph-properties>")
                                   .arg(attributes, tabStops));
    xml.body += QString("<text:p text:style-name=\"%1\">%2</text:p>\n").arg(style, content);
}

void addRow(OpenDocument& xml, const TextRow& row) {
    // Indexed by the alignment of the text, so the order must follow that enumeration: left,
    // right, center.
    constexpr const char* kTabKinds[] = {"left", "right", "center"};
    QString tabStops;
    QString content;
    // Each text adds one tab stop and one tab character, so the third text is carried to the third
    // stop. Adding one without the other would shift the rest of the row.
    for (const PageText* text : row.texts) {
        // A tab moves on to a stop beyond the current position. One at 0 would be passed over at
        // the start of the row and the text would land on the next stop, so it is moved to 0.1
        // points.
        tabStops +=
            QString("<style:tab-stop style:position=\"%1\" style:type=\"%2\"/>")
                .arg(length(std::max(0.1, tabPosition(*text))), kTabKinds[static_cast<int>(text->alignment)]);
        content += QString("<text:tab/><text:span text:style-name=\"%1\">%2</text:span>")
                       .arg(xml.style("text", odf::textProperties(text->style)), odf::characters(text->text));
    }
    // The fixed line height keeps a row from growing with its font, which would displace the rows
    // after it.
    addParagraph(
        xml,
        QString("fo:margin-top=\"%1\" fo:line-height=\"%2\"").arg(length(row.spaceAbove), length(row.height)),
        tabStops, content);
}

}  // namespace

OpenDocument openDocumentText(const Document& document) {
    // Needs at least one page, which ReportExporter::finish() ensures. The first page sets the
    // paper for the whole document.
    const QSizeF paper = document.pages.front().size;
    OpenDocument xml;
    xml.kind = "text";
    xml.pageLayout = QString(
                         "<style:page-layout-properties fo:page-width=\"%1\" fo:page-height=\"%2\" "
                         "style:print-orientation=\"%3\" fo:margin-top=\"0pt\" fo:margin-bottom=\"0pt\" "
                         "fo:margin-left=\"0pt\" fo:margin-right=\"0pt\"/>")
                         .arg(length(paper.width()), length(paper.height()),
                              paper.width() > paper.height() ? "landscape" : "portrait");

    // Counts on through all pages. Shapes are numbered before pictures, so a picture lies above
    // the shapes of its page.
    int order = 0;
    for (const PrintedPage& page : document.pages) {
        QString drawings;
        for (const PageShape& shape : page.shapes)
            drawings += shapeXml(xml, shape, order++);
        for (const PagePicture& picture : page.pictures)
            drawings += pictureXml(xml, picture, order++);
        // Written even when the page has no drawings, because it also carries the page break. The
        // first page goes without one, as nothing precedes it.
        addParagraph(xml,
                     QString("fo:line-height=\"%1\"%2")
                         .arg(length(kAnchorHeight),
                              &page == &document.pages.front() ? "" : " fo:break-before=\"page\""),
                     {}, drawings);
        for (const TextRow& row : textRowsOf(page))
            addRow(xml, row);
    }
    return xml;
}

}  // namespace dms
