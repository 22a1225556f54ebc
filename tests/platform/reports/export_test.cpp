/*
 * Exports laid-out reports and plain cursors to several kinds of file and reads them back with
 * Python libraries and pdfinfo. A small sample report holds texts that would break careless
 * escaping, and one document serves several formats. ReportExporter works in steps: construct it,
 * which already checks the target, set options, add documents, then finish. Cursors take the
 * shorter way through exportTable(), where formatFor() tells which format can hold the record
 * count. Error cases also check what remains on disk.
 */
#include <QProcess>

#include "platform/reports/export/report_exporter.h"
#include "platform/reports/export/table_export.h"
#include "tests/platform/reports/report_fixture.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Prints what a file holds: for a spreadsheet its cells with their types, otherwise its texts and how many
/// pictures it has.
const char* const kReadBack = R"py(
import sys, re, zipfile, html.parser, xlrd, xml.etree.ElementTree as xml
path = sys.argv[1]; kind = path.rsplit('.', 1)[1]
name = lambda tag: tag.split('}')[1]
attribute = lambda e, wanted: next((v for k, v in e.attrib.items() if name(k) == wanted), None)
def text(e):
    inner = lambda c: ' ' * int(attribute(c, 'c')) if name(c.tag) == 's' else text(c)
    return re.sub(' +', ' ', e.text or '') + ''.join(inner(c) + re.sub(' +', ' ', c.tail or '') for c in e)
if kind == 'htm':
    found = []
    class Reader(html.parser.HTMLParser):
        def handle_data(self, data):
            if self.lasttag == 'p' and data.strip(): found.append(data)
    source = open(path, encoding='utf-8').read(); Reader().feed(source)
    found.append(source.count('data:image/png;base64,iVBOR'))
elif kind in ('rtf', 'doc'):
    source = open(path, encoding='ascii').read(); bare = re.sub(r'\\[\\{}]', '', source)
    assert source.startswith(r'{\rtf1') and bare.count('{') == bare.count('}')
    found = [re.sub(r"\\u(\d+)\\'..|\\(.)", lambda m: m[2] or chr(int(m[1])), t)
             for t in re.findall(r'\\tab\{\S+ ((?:\\.|[^}])*)\}', source)] + [source.count('\n89504e47')]
elif kind == 'xls':
    found = ['|'.join(str(xlrd.xldate_as_datetime(c.value, 0).date()) if c.ctype == 3 else repr(c.value) for c in row)
             for row in xlrd.open_workbook(path).sheet_by_index(0).get_rows()]
else:
    if kind[0] == 'f':
        root = xml.parse(path).getroot(); media = attribute(root, 'mimetype')
    else:
        z = zipfile.ZipFile(path); media = open(path, 'rb').read()[38:38 + z.infolist()[0].file_size].decode()
        root, *_ = [xml.fromstring(z.read(n)) for n in ('content.xml', 'styles.xml', 'META-INF/manifest.xml')]
    assert media == 'application/vnd.oasis.opendocument.' + ('text' if kind[-1] == 't' else 'spreadsheet')
    every = lambda wanted: [e for e in root.iter() if name(e.tag) == wanted]
    cell = lambda c: attribute(c, 'date-value') or attribute(c, 'value') or repr(text(c))
    found = ([text(e) for e in every('span')] + [len(every('binary-data'))] if kind[-1] == 't' else
             ['|'.join(map(cell, row)) for row in every('table-row')])
print(*found, sep='\n', end='')
)py";

class Export : public ReportFixture {
protected:
    // The first text holds markup of HTML and XML (<b>&) and of RTF ({\}) and two blanks in a row;
    // the second looks like a formula. The mask turns 7 into 007. The picture sits in the title,
    // so it appears once although two rows follow.
    Document sample() {
        // The image has to be on disk before the layout, which names it; a new QImage has
        // undefined pixels until filled.
        QImage logo(8, 8, QImage::Format_RGB32);
        logo.fill(Qt::red);
        logo.save(folder / "logo.png");
        return layOut(R"(
            title 10
              picture 150 0 9 9 : 'logo.png'
            detail 150
              box 0 0 200 9 fill yellow
              field 10 0 60 5 bold : nazev
              field 80 0 20 5 right mask 9,999.99 : cena
              field 110 0 20 5 : datum
              field 140 0 20 5 mask "@L 999" : 7)",
                      cursorOf("dily", "nazev C(30), cena N(8,2), datum D",
                               {{"Řemen  <b>&{\\}", 1234.5_d, QDate(2026, 3, 9)},
                                {"=1+1", -2.25_d, QDate(2026, 1, 2)}}));
    }

    void write(const QString& name, ReportFormat format, const Document& document,
               const PdfOptions& options = {}) {
        ReportExporter exporter(files, name, format);
        exporter.setPdfOptions(options);
        exporter.add(document);
        exporter.finish();
    }

    // simplified() reduces the tool's column padding to single blanks, so tests can expect "Title:
    // " followed directly by the value.
    std::string pdfInfo(const QString& name, const QStringList& options = {}) {
        return runProgram("pdfinfo", options + QStringList{folder / name}).simplified().toStdString();
    }
};

TEST_F(Export, EachKindHoldsTheReport) {
    const Document document = sample();
    // Text kinds show values as printed and end with the picture count of 1. Spreadsheets keep
    // 1234.5 and the date as real values, while the masked 007 stays text. The backslash is
    // doubled there because Python's repr() prints it so.
    const QString asText = "Řemen  <b>&{\\}\n1 234.50\n09.03.2026\n007\n=1+1\n-2.25\n02.01.2026\n007\n1";
    const QString asCells = "'Řemen  <b>&{\\\\}'|1234.5|2026-03-09|'007'\n'=1+1'|-2.25|2026-01-02|'007'";
    const std::tuple<const char*, ReportFormat, QString> cases[] = {
        {"a.htm", ReportFormat::Html, asText},  {"a.rtf", ReportFormat::Rtf, asText},
        {"a.doc", ReportFormat::Doc, asText},   {"a.odt", ReportFormat::Odt, asText},
        {"a.fodt", ReportFormat::Fodt, asText}, {"a.xls", ReportFormat::Xls, asCells},
        {"a.ods", ReportFormat::Ods, asCells},  {"a.fods", ReportFormat::Fods, asCells},
    };
    for (const auto& [name, format, expected] : cases) {
        write(name, format, document);
        EXPECT_EQ(runPython(kReadBack, {folder / name}), expected) << name;
    }
}

TEST_F(Export, ReportsAreCollectedIntoOnePdfWithItsProperties) {
    ReportExporter exporter(files, "all.pdf", ReportFormat::Pdf);
    exporter.setPdfOptions({"Autor Č.", "Sestava účtů", "Předmět", PdfPermissions::printOnly()});
    // Each report brings its own paper, which its page must keep in the common file: A5 landscape
    // is 210 × 148 mm, or 595 x 420 points.
    for (const QString& start : QStringList{"paper A4", "paper A5 landscape", "paper A4"})
        exporter.add(layOut(start + "\ndetail 20\n label 10 10 90 5 : Příliš fiktivní " + start, numbers(1)));
    // Documents are only collected until finish(); the target must not exist before it.
    EXPECT_FALSE(files.isFile("all.pdf"));
    exporter.finish();

    EXPECT_THAT(pdfPages("all.pdf"),
                ElementsAre("Příliš fiktivní paper A4", "Příliš fiktivní paper A5 landscape",
                            "Příliš fiktivní paper A4"));
    EXPECT_THAT(
        pdfInfo("all.pdf", {"-l", "3"}),
        testing::AllOf(HasSubstr("Title: Sestava účtů"), HasSubstr("Author: Autor Č."),
                       HasSubstr("Subject: Předmět"), HasSubstr("print:yes copy:no change:no addNotes:no"),
                       HasSubstr("Page 2 size: 595 x 420"), HasSubstr("Page 3 size: 595 x 842")));
}

TEST_F(Export, AWebPagePrintsOnTheReportsPaperTurnedAsItIs) {
    for (const auto& [paper, rule] : {std::pair{"A4", "size:A4 portrait"},
                                      {"A5 landscape", "size:A5 landscape"},
                                      {"Letter", "size:letter portrait"},
                                      {"A3 landscape", "size:A3 landscape"}}) {
        write("a.htm", ReportFormat::Html,
              layOut(QString("paper %1\ndetail 20\n label 10 10 90 5 : x").arg(paper), numbers(2)));
        // Prints all @page rules it finds, so the comparison also fails if the page holds more
        // than one.
        const QString found = runPython(R"(import re, sys
print(*re.findall(r'@page\s*\{([^}]*)\}', open(sys.argv[1], encoding='utf-8').read()), end=''))",
                                        {folder / "a.htm"});
        EXPECT_EQ(found, QString(rule) + ";margin:0") << paper;
    }
}

TEST_F(Export, APdfWithAUserPasswordOpensOnlyWithOne) {
    const Document document = sample();
    write("a.pdf", ReportFormat::Pdf, document,
          {.permissions = PdfPermissions::nothing(), .ownerPassword = "majitel", .userPassword = "uzivatel"});
    // The refusal arrives on standard error, so it is taken from the process itself, and only
    // after that has ended.
    QProcess reader;
    reader.start("pdfinfo", {folder / "a.pdf"});
    reader.waitForFinished();
    EXPECT_THAT(reader.readAllStandardError().toStdString(), HasSubstr("Incorrect password"));
    EXPECT_THAT(pdfInfo("a.pdf", {"-upw", "uzivatel"}), HasSubstr("print:no copy:no change:no addNotes:no"));
    EXPECT_THAT(pdfPages("a.pdf", {"-opw", "majitel"}).value(0).toStdString(), HasSubstr("Řemen"));

    write("b.pdf", ReportFormat::Pdf, document);
    EXPECT_THAT(pdfInfo("b.pdf"), HasSubstr("Encrypted: no"));
}

TEST_F(Export, ATargetThatCannotBeWrittenIsRefused) {
    files.writeAll("open.pdf", "old");
    // This handle stays open to the end of the test, like a program showing the file, and that
    // alone must make the exporter refuse the target.
    const auto viewer = files.open("open.pdf");
    // The errors come from the constructor alone, before a document is added.
    for (const auto& [path, error] :
         {std::pair{"open.pdf", kAccessDenied}, {"none\\a.pdf", kInvalidPath}, {"a?.pdf", kInvalidPath}})
        EXPECT_EQ(errorNumberOf([&, path = path] { ReportExporter(files, path, ReportFormat::Pdf); }), error)
            << path;
    // With no document added there is nothing to write; finish() refuses and must not leave
    // empty.pdf behind.
    EXPECT_EQ(errorNumberOf([&] { ReportExporter(files, "empty.pdf", ReportFormat::Pdf).finish(); }),
              kInvalidArgument);
    EXPECT_THAT(files.files(".", "*.pdf*"), ElementsAre("open.pdf"));
}

TEST_F(Export, ACursorIsWrittenInEachKind) {
    // The first code holds a quote, the separator and a markup character, and its memo a line
    // break. The middle row is hidden by the filter and must be missing from each format.
    Cursor& rows = cursorOf("dily", "kod C(8), cena N(7,2), datum D, plati L, pozn M",
                            {{"0\"Ř;<", 12.5_d, QDate(2026, 3, 9), true, "a\r\nb"},
                             {"skrytý", 0, QDate(), false, ""},
                             {"=A1", -3, QDate(), false, ""}});
    rows.setFilter([](const Row& row) { return row.text("kod") != "skrytý"; });
    EXPECT_EQ(countRecords(rows), 2);

    // Csv and Txt take the decimal comma; Xml keeps the point and ISO dates. Txt has fixed widths:
    // the code fills 8 characters and the price 7, which puts five blanks between 0"Ř;< and 12,50,
    // and it leaves out the memo. Xls is read raw, so the date appears as its serial number 46090.
    const std::tuple<TableFormat, const char*, const char*> cases[] = {
        {TableFormat::Csv, "list(csv.reader(open(p, encoding='cp1250', newline=''), delimiter=';'))",
         R"([['0"Ř;<', '12,50', '09.03.2026', 'T', 'a\r\nb'], ['=A1', '-3,00', '', 'F', '']])"},
        {TableFormat::Txt, "open(p, encoding='cp1250').read().splitlines()",
         R"(['0"Ř;<     12,5009.03.2026T', '=A1       -3,00          F'])"},
        {TableFormat::Xml, "[(r.tag, *[f.text for f in r]) for r in xml.parse(p).getroot()]",
         R"([('dily', '0"Ř;<', '12.50', '2026-03-09', 'true', 'a\r\nb'), ('dily', '=A1', '-3.00', None, 'false', None)])"},
        {TableFormat::Xls,
         "[s.row_values(r, 0, 3) for s in xlrd.open_workbook(p).sheets() for r in range(s.nrows)]",
         R"([['kod', 'cena', 'datum'], ['0"Ř;<', 12.5, 46090.0], ['=A1', -3.0, '']])"},
    };
    const auto read = [&](const QString& expression) {
        return runPython(
            "import sys, csv, xlrd, openpyxl, xml.etree.ElementTree as xml\np = sys.argv[1]\nprint(" +
                expression + ", end='')",
            {folder / "out"});
    };
    for (const auto& [format, reader, expected] : cases) {
        exportTable(rows, "out", format, {.decimalPoint = u','});
        EXPECT_EQ(read(reader), expected);
    }

    // The list picks the columns and their order: names are trimmed and found regardless of case,
    // and the heading keeps the spelling given. openpyxl judges a path by its extension, which
    // "out" lacks, so the script passes an open file.
    exportTable(rows, "out", TableFormat::Xlsx, {.fields = {"Cena", " kod"}});
    EXPECT_EQ(read("list(openpyxl.load_workbook(open(p, 'rb')).active.values)"),
              R"([('Cena', 'kod'), (12.5, '0"Ř;<'), (-3, '=A1')])");
    EXPECT_EQ(errorNumberOf([&] { exportTable(rows, "out", TableFormat::Xlsx, {.fields = {"neni"}}); }),
              kNameNotFound);
}

TEST_F(Export, WorkbooksEndAtTheirRecordLimits) {
    // An Xls sheet has 65 536 rows and the heading takes one; the limit of 65 534 records stays
    // one below what is left. Larger tables fall back to Csv, while Xml keeps its format even at a
    // million.
    EXPECT_EQ(formatFor(TableFormat::Xls, 65'534), TableFormat::Xls);
    EXPECT_EQ(formatFor(TableFormat::Xls, 65'535), TableFormat::Csv);
    EXPECT_EQ(formatFor(TableFormat::Xlsx, 999'999), TableFormat::Xlsx);
    EXPECT_EQ(formatFor(TableFormat::Xlsx, 1'000'000), TableFormat::Csv);
    EXPECT_EQ(formatFor(TableFormat::Xml, 1'000'000), TableFormat::Xml);

    Cursor& rows = numbers(65'534, 10'000);
    exportTable(rows, "a.xls", TableFormat::Xls);
    // One record over the limit: exportTable() refuses it and does not switch to Csv by itself;
    // asking formatFor() first is up to the caller.
    rows.insert({{"n", 65'535}});
    EXPECT_EQ(errorNumberOf([&] { exportTable(rows, "a.xls", TableFormat::Xls); }), kInvalidArgument);
    exportTable(rows, "a.csv", TableFormat::Csv);
    // Reads a.xls after the refused export, so it also shows that the earlier file survived with
    // its heading and 65 534 numbers. The Csv has no heading and holds all 65 535.
    EXPECT_EQ(runPython(R"(
import sys, xlrd
print(xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).col_values(0) == ['n', *range(1, 65535)],
      [int(line.split(';')[0]) for line in open(sys.argv[2])] == [*range(1, 65536)]))",
                        {folder / "a.xls", folder / "a.csv"}),
              "True True\n");
}

}  // namespace
}  // namespace dms
