/*
 * Draws laid-out pages with a QPainter and sends whole documents to a QPrinter as one job.
 * printDocument() clips the page range, sets the printer up from the document's settings and has
 * paintPage() draw page after page. paintPage() works in points and lets Qt scale them to the
 * device; it draws shapes, then pictures, then texts, so that the later kinds cover the earlier
 * ones.
 */
#include "platform/reports/painting.h"

#include <QPainter>
#include <QPrinter>

#include "platform/reports/report_error.h"
#include "platform/reports/typeface.h"

namespace dms {
namespace {

void paintShape(QPainter& painter, const PageShape& shape) {
    // A QPen of width 0 would still draw a line one pixel wide, so a shape without an outline
    // needs Qt::NoPen.
    painter.setPen(shape.penWidth > 0 ? QPen(QColor(shape.penColour), shape.penWidth, Qt::SolidLine,
                                             Qt::FlatCap, Qt::MiterJoin)
                                      : QPen(Qt::NoPen));
    // A default QBrush paints nothing, so a shape without a fill lets what lies below show
    // through.
    painter.setBrush(shape.fill ? QBrush(QColor(*shape.fill)) : QBrush());
    if (shape.isLine())
        painter.drawLine(shape.box.topLeft(), shape.box.bottomRight());
    else
        painter.drawRoundedRect(shape.box, shape.cornerRadius, shape.cornerRadius);
}

void setUp(QPrinter& printer, const Document& document) {
    const PrinterSettings& settings = document.settings;
    printer.setDocName(document.name);
    // Reports measure from the paper's corner, not from that of the printable area.
    printer.setFullPage(true);
    printer.setPageSize(settings.paper);
    printer.setPageOrientation(settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(settings.copies);
    printer.setCollateCopies(true);

    constexpr QPrinter::DuplexMode kModes[] = {QPrinter::DuplexNone, QPrinter::DuplexLongSide,
                                               QPrinter::DuplexShortSide};
    // The table has no entry for PrinterDefault, hence the minus 1: enum value 1 takes kModes[0],
    // DuplexNone. The order of the table and that of the enum must change together.
    if (settings.duplex != PrinterSettings::Duplex::PrinterDefault)
        printer.setDuplex(kModes[static_cast<int>(settings.duplex) - 1]);
}

}  // namespace

void paintPage(QPainter& painter, const PrintedPage& page) {
    painter.save();
    // At 600 dpi the factor is 600 / 72 = 8.33, so 72 points cover 600 device pixels.
    painter.scale(painter.device()->logicalDpiX() / 72.0, painter.device()->logicalDpiY() / 72.0);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::LosslessImageRendering);
    for (const PageShape& shape : page.shapes)
        paintShape(painter, shape);
    for (const PagePicture& picture : page.pictures)
        painter.drawImage(picture.box, picture.image);
    Typefaces typefaces;
    for (const PageText& text : page.texts)
        typefaces[text.style].draw(painter, text);
    painter.restore();
}

QPageLayout layoutOf(const PrintedPage& page) {
    // QPageSize takes the upright paper and the orientation turns it: a page of 842 x 595 points
    // becomes paper of 595 x 842 in Landscape. A square page counts as Portrait.
    const bool landscape = page.size.width() > page.size.height();
    return {QPageSize(landscape ? page.size.transposed() : page.size, QPageSize::Point),
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

void printDocument(QPrinter& printer, const Document& document, PageRange range) {
    namingReport(document.name, [&] {
        // With 3 pages, a range of 0 to 10 becomes 1 to 3, while 5 to 10 becomes 5 to 3 and
        // throws, before the printer is touched.
        const int first = std::max(1, range.first);
        const int last = std::min(static_cast<int>(document.pages.size()), range.last);
        if (first > last)
            throw Error(kInvalidArgument, QString("Ve zvoleném rozsahu není žádná strana; počet stran je %1.")
                                              .arg(document.pages.size()));
        const auto require = [](bool taken) {
            if (!taken)
                throw Error(kWriteFailed, "Tiskárna úlohu nepřijala.");
        };

        setUp(printer, document);
        // A printer that cannot make copies itself gets the range repeated: pages 1 and 2 in two
        // copies go out as 1, 2, 1, 2.
        const int rounds = printer.supportsMultipleCopies() ? 1 : document.settings.copies;
        QPainter painter;
        require(painter.begin(&printer));
        for (int round = 0; round < rounds; ++round) {
            for (int page = first; page <= last; ++page) {
                // begin() has already opened the first page, so a new one is due before each page
                // but that.
                if (round > 0 || page > first)
                    require(printer.newPage());
                paintPage(painter, document.pages[page - 1]);
            }
        }
        require(painter.end() && printer.printerState() != QPrinter::Error &&
                printer.printerState() != QPrinter::Aborted);
    });
}

}  // namespace dms
