/*
 * Lays out small reports written as text and checks which texts, boxes and pictures end up on
 * which page, then paints, prints or reads back the result. A report text goes through the
 * fixture's `define`, which writes it to a report table and reads it again, so parsing, storage
 * and layout are all exercised before the first expectation. Positions are compared in millimetres
 * and page contents as one string per page, in the order in which the layout emitted the texts.
 * The later tests go past the layout to the painted image, the PDF and the table as another
 * program reads it.
 */
#include <QPainter>
#include <QPrinter>

#include "platform/reports/painting.h"
#include "tests/platform/reports/report_fixture.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Layout = ReportFixture;

// Page boxes are in points, 72 to the inch. Rounding to a tenth of a millimetre lets the tests
// compare with `==`: 72 points give 254 / 10 = 25.4.
double millimetres(double points) {
    return std::round(points * 254 / 72) / 10;
}

// Only `Error` is caught; another exception reaches the test framework. If the action succeeds,
// the result is empty, so a `HasSubstr` expectation with a real reason fails.
std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.text().toStdString();
    }
    return {};
}

// Page 1 has 50 mm less the title's 10, which the header of A and rows 1 to 3 fill exactly. Page 2
// repeats the header of A, then takes rows 4 and 5 and the footer, which leaves 10 mm. The page
// footer's sum starts again on each page (6, 9, 13), while the summary covers all seven rows: 28 /
// 3 / 7 is 1.33, shown as 1.3.
TEST_F(Layout, BandsFlowOverPagesWithGroupsAndTotals) {
    // 50 mm of body, less the title on the first page.
    const Document document = layOut(R"(
        paper 100 70
        title 10
          label 0 0 50 5 : T
        page-header 10
          field 0 0 50 5 : 'from' + TRANSFORM(n)
        group-header 10 repeat : grp
          field 0 0 50 5 : grp
        detail 10
          field 0 0 50 5 : n
        group-footer 10
          field 0 0 9 5 : grp + '='
          field 9 0 50 5 sum : n
        summary 10
          field 0 0 9 5 sum : n
          field 9 0 9 5 count : n
          field 20 0 9 5 average mask 9.9 : n / 3
          field 30 0 9 5 lowest : -n
          field 40 0 9 5 highest : grp
        page-footer 10
          field 0 0 20 5 : 'to' + TRANSFORM(n)
          field 20 0 9 5 sum : n
          field 30 0 20 5 : TRANSFORM(_pageno) + '/' + TRANSFORM(_pagetotal))",
                                     numbers(7, 5));
    // Group B's header would fit on page 2, but not together with its first row.
    EXPECT_THAT(textsOf(document), ElementsAre("T from1 A 1 2 3 to3 6 1/3", "from4 A 4 5 A= 15 to5 9 2/3",
                                               "from6 B 6 7 B= 13 28 7 1.3 -7 B to7 13 3/3"));
    // The page footer keeps to the bottom of the paper: 70 - 10 = 60.
    EXPECT_EQ(millimetres(document.pages[2].texts.back().box.top()), 60);
}

// Footers are listed from the inside out, so the first belongs to `n > 1`. That condition stays
// true from row 3 to row 4, yet the change from A to B ends the inner group too: the sums are 1, 2
// + 3 = 5 and 4 + 5 = 9. A `running` sum is not reset by its group: 600, then 600 + 900 = 1500.
// The first group's `new-page` leaves no blank page in front.
TEST_F(Layout, InnerGroupsEndWithOuterOnesAndAGroupMayBeginAPage) {
    EXPECT_THAT(textsOf(layOut(R"(
        group-header 5 new-page : grp
          field 0 0 50 5 : grp
        group-header 0 : n > 1
        detail 0
        group-footer 5
          field 0 0 50 5 sum : n
        group-footer 5
          field 0 0 50 5 sum running : n * 100)",
                               numbers(5, 3))),
                ElementsAre("A 1 5 600", "B 9 1500"));
}

// The cursor's own order and filter apply together with both parts of the selection. Of 9 to 1,
// the filter drops 8, the expression drops 3 and below, and the function drops 6, which leaves 9 7
// 5 4.
TEST_F(Layout, TakesTheSelectedRowsAndLeavesTheCursorWhereItStood) {
    Cursor& rows = numbers(9);
    rows.addTag({"n", "n"});
    rows.setOrder({"n", true});
    rows.setFilter([](const Row& row) { return row.integer("n") != 8; });
    rows.goTo(3);
    const QString report =
        "detail 5\n field 0 0 9 5 : n\n label 9 0 9 5 when n=4 : four\n"
        "summary 5\n field 0 0 9 5 count : n";
    EXPECT_THAT(
        textsOf(layOut(report, rows, {"n > 3", [](const Row& row) { return row.integer("n") != 6; }})),
        ElementsAre("9 7 5 4 four 4"));
    // With no row selected there is still a page, and the summary prints its count of 0.
    EXPECT_THAT(textsOf(layOut(report, rows, {"n > 99"})), ElementsAre("0"));
    EXPECT_EQ(rows.recordNumber(), 3);
}

TEST_F(Layout, TextStretchesOrIsCutButANumberStaysWhole) {
    // Ten letters of this font are 21.2 mm wide, and a line is 4 mm high.
    const Document document = layOut(R"(
        style mono font "Courier New" size 10
        detail 20
          box    0 0 90 15 stretch
          field  0 0 22 4 mono stretch : '  alfa beta gama' + CHR(13) + CHR(10) + 'abcdefghijklm'
          label  0 5 22 4 float : under
          label 50 5 22 4 float : beside
          field 50 0 22 4 mono : 'abc defghijklm'
          field 80 0  5 4 mono right mask 9,999.99 : 1234.5
          label 50 15 22 4 bottom : last)",
                                     numbers(1));
    const PrintedPage& page = document.pages.at(0);
    // The stretched field breaks into four lines: two leading blanks and `alfa`, `beta gama`, ten
    // letters of the long word, and its last three. The field without `stretch` keeps just the ten
    // letters that fit, but the number is printed whole although 5 mm is far too narrow for it.
    EXPECT_EQ(textsOf(document)[0], "  alfa beta gama abcdefghij klm under beside abc defghi 1 234.50 last");
    // Four lines need 16 mm instead of 4, a growth of 12. The floating label below the field moves
    // from 5 to 17, and the one beside it stays at 5. The bottom label goes from 15 to 27, and the
    // box grows from 15 to 27.
    EXPECT_EQ(millimetres(page.texts[4].box.top()), 17);
    EXPECT_EQ(millimetres(page.texts[5].box.top()), 5);
    EXPECT_EQ(millimetres(page.texts.back().box.top()), 27);
    EXPECT_EQ(millimetres(page.shapes.at(0).box.height()), 27);
}

TEST_F(Layout, ATextLongerThanAPageLosesNoLine) {
    QStringList words;
    for (int i = 0; i < 200; ++i)
        words << QString("slovo%1").arg(i);
    const Document document = layOut(R"(
        paper 100 60
        page-header 10
        detail 5
          box 0 0 50 5 stretch
          field 0 0 50 5 stretch : text
        page-footer 10)",
                                     cursorOf("memo", "text M", {{words.join(' ')}}));
    // Neither page band prints a text, so the pages hold nothing but lines of the memo. Joining
    // them gives the words back only if no line is lost, repeated or out of order at a page break.
    EXPECT_EQ(textsOf(document).join(' '), words.join(' '));
    EXPECT_GT(document.pages.size(), 3u);
    for (const PrintedPage& page : document.pages) {
        // The body runs from 10 to 60 - 10 = 50 mm. Each continuation starts at its top, and the
        // stretched box is closed on each page instead of running into the footer.
        EXPECT_EQ(millimetres(page.texts.front().box.top()), 10);
        EXPECT_LE(millimetres(page.texts.back().box.bottom()), 50);
        EXPECT_LE(millimetres(page.shapes.at(0).box.bottom()), 50);
    }
}

// The second column starts at 5 + 40 + 3 = 48 mm. Two labels of 20 mm fit in a height of 45, so
// four fill the page and the fifth opens the next one. Without a direction the columns are filled
// downwards.
TEST_F(Layout, LabelsFillColumnsAcrossOrDown) {
    const auto places = [&](const QString& direction) {
        QStringList found;
        for (const PrintedPage& page : layOut("paper 100 45\nmargin 5\ncolumns 2 40 3 " + direction +
                                                  "\ndetail 20\n field 0 0 30 5 : n",
                                              numbers(5))
                                           .pages)
            for (const PageText& text : page.texts)
                found << QString("%1,%2").arg(millimetres(text.box.left())).arg(millimetres(text.box.top()));
        return found.join(' ');
    };
    EXPECT_EQ(places("across"), "5,0 48,0 5,20 48,20 5,0");
    EXPECT_EQ(places(""), "5,0 5,20 48,0 48,20 5,0");
}

TEST_F(Layout, PicturesKeepTheirShapeAndStayWhenObjectsAreMoved) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(folder / "logo.png");
    ReportDefinition report = define(R"(
        paper 50.8 50.8
        detail 30
          picture 0 0 25.4 25.4 : firma.logo
          picture 0 0 25.4 25.4 : IFKNOWN('firma.razitko', '')
          box 0 0 25.4 5 pen 0 fill blue)");
    // Ten thousand units are one inch, so the box moves 25.4 mm right and 38.1 mm down. The
    // pictures must stay where they were defined.
    report.moveObjects(10'000, 15'000);
    Scope scope;
    // The report asks for `firma.logo` and the file is `logo.png`, so variable and file must both
    // be found whatever the case of their letters.
    addVariables(scope, "Firma", {{"Logo", "LOGO.PNG"}});
    const Document document = layOutReport(report, numbers(1), scope);

    QImage paper(200, 200, QImage::Format_RGB32);
    // 3937 dots per metre are 100 per inch, so 25.4 mm is 100 pixels. The logo is twice as wide as
    // high and fills 100 by 50 of its square: row 45 is red and row 55 is blank. The moved box
    // begins at pixel 100, 150.
    paper.setDotsPerMeterX(3937);
    paper.setDotsPerMeterY(3937);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    paintPage(painter, document.pages.at(0));
    EXPECT_EQ(paper.pixel(95, 45), qRgb(255, 0, 0));
    EXPECT_EQ(paper.pixel(95, 55), qRgb(255, 255, 255));
    EXPECT_EQ(paper.pixel(105, 155), qRgb(0, 0, 255));
}

// The cases fail at different stages, from parsing to evaluation on a row, yet each message must
// begin with the report's name. In the second, `n - 2` is zero on record 2; in the fourth, the
// header leaves 1 mm for a detail of 5; in the fifth, the blank first line counts, which makes the
// bad word's line the third.
TEST_F(Layout, EveryFailureNamesTheReport) {
    const std::pair<const char*, const char*> cases[] = {
        {"detail 5\n field 0 0 9 5 : nothing", "nothing"},
        {"detail 5\n field 0 0 9 5 : 1 / (n - 2)", "1 / (n - 2) nelze vyhodnotit na záznamu 2"},
        {"detail 5\n picture 0 0 9 5 : 'none.png'", "none.png"},
        {"paper 50 50\npage-header 49\ndetail 5\n field 0 0 9 5 : n", "nevejdou"},
        {"\ndetail 5\n field 0 0 9 5 fat : n", "řádek 3: neznámé slovo „fat“"},
        {"detail 5\n label 0 3 9 5 : low", "přesahuje"},
        {"style a b\nstyle b a", "již použito"},
        {"paper A4", "nemá žádný pás"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT(failureOf([&, text = text] { layOut(text, numbers(3)); }),
                    testing::AllOf(HasSubstr("Sestava zkouska: "), HasSubstr(reason)));

    files.writeAll("text.frx", "no table");
    // This one is a proper table without the fields of a report. It is closed again so that the
    // count of cursors below isn't raised by the test itself.
    session.close(session.createTable("other.frx", {Structure::parse("a C(1)")}).alias());
    for (const char* name : {"missing", "text", "other"})
        EXPECT_THAT(failureOf([&] { readReport(session, name); }), HasSubstr(std::string("Sestava ") + name));
    // What remains is `numbers`, so a report that fails to load or to lay out must not leave its
    // table open.
    EXPECT_EQ(session.cursors().size(), 1u);
}

TEST_F(Layout, TheTableIsReadByOthersAndItsHeaderIsPatched) {
    define("page-header 25.4\ndetail 10\n label 2.54 2.54 50 5 bold italic : Účet");
    Cursor& table = session.open("zkouska.frx");
    // Writing new printer settings must clear this field, which is why the script below expects
    // `None` for it.
    table.set("tag2", "driver data");
    session.close(table.alias());

    const QString lines = withOrientation("orientation=0\r\nPAPERSIZE=11\nDUPLEX=2", true);
    writePrinterSettings(session, "zkouska.frx", lines);
    // A known key is replaced where it stands, whatever its case, and a missing one is added at
    // the end. Line ends become CR LF.
    EXPECT_EQ(readPrinterSettings(session, "zkouska.frx"), "ORIENTATION=1\r\nPAPERSIZE=11\r\nDUPLEX=2\r\n");
    EXPECT_EQ(withOrientation("COPIES=2", false), "COPIES=2\r\nORIENTATION=0\r\n");
    EXPECT_EQ(PrinterSettings::parse(lines).duplex, PrinterSettings::Duplex::LongEdge);

    // dbfread looks for the memo file under the table's name with a memo extension, so both files
    // are copied under names it knows.
    files.copy("zkouska.frx", "copy.dbf");
    files.copy("zkouska.frt", "copy.fpt");
    // The unpacking also checks that there are just four records: the report's header, two bands
    // and the label. HPOS 1000 is 2.54 mm at 10,000 to the inch. VPOS counts from the top of the
    // whole report, so the 25.4 mm of the page header are part of it.
    EXPECT_EQ(runPython(R"(
import sys, dbfread
head, _, _, label = dbfread.DBF(sys.argv[1])
print(head['OBJTYPE'], head['OBJCODE'], head['TAG2'] or None,
      *[label[f] for f in ('OBJTYPE', 'EXPR', 'HPOS', 'VPOS', 'FONTSTYLE')]))",
                        {folder / "copy.dbf"}),
              "1 53 None 5 \"Účet\" 1000.0 13083.333 3\n");
}

TEST_F(Layout, AJobHasItsPagesCopiesAndPaper) {
    ReportDefinition report = define("detail 140\n field 10 10 50 5 : 'strana ' + TRANSFORM(n)");
    report.printerSettings = "ORIENTATION=1\r\nCOPIES=2\r\nPAPERSIZE=11";
    const Document document = layOutReport(report, numbers(4), {});
    const auto print = [&](const QString& name, PageRange range) {
        QPrinter printer(QPrinter::HighResolution);
        // Qt chooses PDF output by the `.pdf` suffix of the file name.
        printer.setOutputFileName(folder / name);
        printDocument(printer, document, range);
    };

    print("job.pdf", {3, 9});
    // The range is cut to the four pages that exist, and copies come as whole sets: 3 4 3 4, not 3
    // 3 4 4.
    EXPECT_THAT(pdfPages("job.pdf"), ElementsAre("strana 3", "strana 4", "strana 3", "strana 4"));
    // A5 on its side is 210 by 148 mm, or 595 by 420 points.
    EXPECT_THAT(runProgram("pdfinfo", {folder / "job.pdf"}).toStdString(), HasSubstr("595 x 420 pts"));
    // A range that begins after the last page is an error, not an empty job.
    EXPECT_EQ(errorNumberOf([&] { print("none.pdf", {5, 9}); }), kInvalidArgument);
    EXPECT_EQ(errorNumberOf([&] { print("missing/job.pdf", {}); }), kWriteFailed);
}

}  // namespace
}  // namespace dms
