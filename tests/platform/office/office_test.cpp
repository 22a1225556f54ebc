/*
 * Writes workbooks and archives into a temporary folder and lets independent Python libraries say
 * what they hold, so a mistake shared by the writer and the reader here cannot hide. The fixture
 * picks the workbook format from the file name and returns a script's output as text. Other tests
 * go the opposite way and read a workbook through readXls(), made by xlwt or written here.
 * Failures are compared by error number, together with what is left on disk.
 */
#include "platform/office/xls_reader.h"
#include "platform/office/zip_writer.h"
#include "tests/support/support.h"

namespace dms {
namespace {

using testing::ElementsAre;

/// Each prints a line "type value" for the cells of the first sheet, row by row.
const char* const kReadXlsx = R"(
import sys, openpyxl
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():
    for c in row:
        print(c.data_type if c.value is not None else '-', c.value)
)";
// The lambdas delay the work: only the one for the cell's type runs, so a text never reaches the
// date conversion.
const char* const kReadXls = R"(
import sys, xlrd
for row in xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).get_rows():
    for c in row:
        print(*{1: lambda: ('s', c.value), 2: lambda: ('n', c.value), 4: lambda: ('b', bool(c.value)),
                3: lambda: ('d', xlrd.xldate_as_datetime(c.value, 0))}.get(c.ctype, lambda: ('-', None))())
)";

class Office : public testing::Test {
protected:
    // The ending xlsx gives the newer format, any other name Xls. An error thrown while filling
    // comes out of this call.
    void write(const QString& name, const std::function<void(SheetWriter&)>& fill) {
        writeWorkbook(files, name, name.endsWith("xlsx") ? WorkbookFormat::Xlsx : WorkbookFormat::Xls, {},
                      fill);
    }
    QString python(const QString& source, const QString& name) {
        return runPython(source, {folder / name}).trimmed();
    }

    TempFolder folder;
    FileSystem files{folder.path()};
};

TEST_F(Office, ValuesKeepTheirTypeAndTextNeverBecomesAFormula) {
    // The blanks after the first text must be gone from the cell itself, since python() trims only
    // the ends of the whole output. The year 1850 lies before the workbook's date system and
    // 12345678901234567 has more digits than a double keeps, so both are expected as text.
    const std::vector<Value> row{"Žluťoučký kůň  ",
                                 "=1+1",
                                 "007",
                                 "<r>&</r>",
                                 -12.5_d,
                                 true,
                                 Value(),
                                 QDate(),
                                 QDate(2026, 3, 9),
                                 QDateTime({2026, 3, 9}, {14, 30}),
                                 QDate(1850, 1, 2),
                                 12345678901234567_d};
    for (const auto& [name, reader] : {std::pair{"a.xlsx", kReadXlsx}, {"a.xls", kReadXls}}) {
        write(name, [&](SheetWriter& sheet) { sheet.addRow(row); });
        EXPECT_THAT(python(reader, name).split('\n'),
                    ElementsAre("s Žluťoučký kůň", "s =1+1", "s 007", "s <r>&</r>", "n -12.5", "b True",
                                "- None", "- None", "d 2026-03-09 00:00:00", "d 2026-03-09 14:30:00",
                                "s 02.01.1850", "s 12345678901234567"))
            << name;
    }
}

TEST_F(Office, XlsIsVersionFiveWhileThatCanCarryTheContent) {
    // Version 5 ends at 16 384 rows, so one row more needs version 8, whose own limit is 65 536. A
    // single Ω needs it too, even in two rows. The last text has 15 000 UTF-16 units before its
    // number, more than one record can hold, so it has to continue across records.
    const struct {
        int rows;
        QString text;
        int version;
    } cases[] = {{16'384, "řádek", 5},
                 {16'385, "řádek", 8},
                 {65'536, "x", 8},
                 {2, "Ω", 8},
                 {3, QString("ř😀").repeated(5000), 8}};
    for (const auto& c : cases) {
        write("a.xls", [&](SheetWriter& sheet) {
            for (int row = 1; row <= c.rows; ++row)
                sheet.addRow(QStringList{c.text + QString::number(row)});
        });
        // Each text ends in its row number, so the sum reaches the row count only if each row is
        // present and in its place.
        EXPECT_EQ(runPython(R"(
import sys, xlrd
b = xlrd.open_workbook(sys.argv[1]); texts = b.sheet_by_index(0).col_values(0)
print(8 if b.biff_version == 80 else 5, sum(t == sys.argv[2] + str(i + 1) for i, t in enumerate(texts))))",
                            {folder / "a.xls", c.text}),
                  QString("%1 %2\n").arg(c.version).arg(c.rows));
    }
}

TEST_F(Office, AFailedWorkbookLeavesTheOldFile) {
    for (const QString name : {"a.xlsx", "a.xls"}) {
        files.writeAll(name, "old");
        EXPECT_EQ(errorNumberOf([&] {
                      write(name, [&](SheetWriter& sheet) {
                          // Filling the format's last row moves the writing position there, so the
                          // next addRow() would need row 1 048 577 or 65 537 and fails.
                          sheet.put(name.endsWith('x') ? 1'048'576 : 65'536, 1, "last", {});
                          sheet.addRow(QStringList{"one too many"});
                      });
                  }),
                  kInvalidArgument);
        EXPECT_EQ(files.readAll(name), "old");
        EXPECT_NE(errorNumberOf([&] { write("missing/" + name, [](SheetWriter&) {}); }), 0);
    }
    EXPECT_THAT(files.files("."), ElementsAre("a.xls", "a.xlsx"));
}

TEST_F(Office, CellsOfASheetAreStyledAfterwards) {
    // A sheet name may not hold a colon or slash; each is expected as an underscore, giving "Díly_
    // 1_2".
    Sheet sheet("Díly: 1/2");
    sheet.set(2, 1, "Dlouhý název náhradního dílu");
    sheet.set(1, 1, "Název");
    // The range is first row, first column, last row, last column: A1 and B1 here, so A2 must stay
    // without bold.
    sheet.restyle({1, 1, 1, 2}, [](CellStyle& style) {
        style = {.numberFormat = "@",
                 .fontSize = 8,
                 .bold = true,
                 .horizontal = CellStyle::Horizontal::Centre,
                 .vertical = CellStyle::Vertical::Top,
                 .wrap = true,
                 .fill = kLightGreenFill};
    });
    // Changes one property of the style a cell already has, so A1 keeps its font and fill. B2 gets
    // a border although it has no value.
    sheet.restyle({1, 1, 2, 2}, [](CellStyle& style) { style.border = true; });
    sheet.autoFit({1, 1, 2, 2});

    sheet.save(files, "a.xlsx");
    EXPECT_EQ(python(R"(
import sys, openpyxl
s = openpyxl.load_workbook(sys.argv[1]).active; c = s['A1']
print(s.title, c.number_format, c.font.name, c.font.sz, c.font.b, c.alignment.horizontal, c.alignment.vertical,
      c.alignment.wrap_text, c.fill.fgColor.rgb, s['B2'].border.right.style, s['A2'].font.b,
      s.column_dimensions['A'].width > 28))",
                     "a.xlsx"),
              "Díly_ 1_2 @ Arial 8.0 True center top True FFCCFFCC thin False True");

    // The Ω moves the same sheet to version 8, and its styles must come out alike in both. xlrd
    // gives the font height in twentieths of a point: 8 × 20 = 160.
    for (const char* text : {"version 5", "version 8: Ω"}) {
        sheet.set(3, 1, text);
        sheet.save(files, "a.xls", WorkbookFormat::Xls);
        EXPECT_EQ(python(R"(
import sys, xlrd
b = xlrd.open_workbook(sys.argv[1], formatting_info=True); s = b.sheet_by_index(0)
x = b.xf_list[s.cell_xf_index(0, 0)]; f = b.font_list[x.font_index]; e = b.xf_list[s.cell_xf_index(1, 1)].border
print(b.format_map[x.format_key].format_str, f.height, f.weight, x.alignment.hor_align, x.alignment.vert_align,
      b.colour_map[x.background.pattern_colour_index], e.left_line_style, e.right_line_style, e.top_line_style,
      e.bottom_line_style, s.colinfo_map[0].width > 28 * 256))",
                         "a.xls"),
                  "@ 160 700 2 0 (204, 255, 204) 1 1 1 1 True")
            << text;
    }
}

TEST_F(Office, ReadsAnotherProgramsWorkbook) {
    python(R"(
import sys, xlwt, datetime, struct
b = xlwt.Workbook(); b.add_sheet('Úvod').write(0, 0, 'první'); s = b.add_sheet('Ceník'); b.set_active_sheet(1)
for column, value in enumerate(['Řemen ', 30, 1.6, 0.1 + 0.2, True, xlwt.Formula('B3*2')]):
    s.write(2, column, value)
s.write(3, 27, datetime.date(2026, 3, 9), xlwt.easyxf(num_format_str='DD.MM.YYYY'))
b.save(sys.argv[1])
# xlwt calculates nothing: put the formula's result where a spreadsheet program would.
data = open(sys.argv[1], 'rb').read()
open(sys.argv[1], 'wb').write(data.replace(b'\x03\0\0\0\0\0\xff\xff', struct.pack('<d', 60)))
)",
           "a.xls");
    EXPECT_EQ(readXls(files, "A.XLS").value(1, 1), Value("první"));

    const Sheet sheet = readXls(files, "a.xls", WhichSheet::Active);
    EXPECT_EQ(sheet.name(), "Ceník");
    std::vector<Value> row;
    for (int column = 1; column <= 7; ++column)
        row.push_back(sheet.value(3, column));
    // The blank after Řemen is dropped, 0.1 + 0.2 loses its binary remainder and becomes 0.3, the
    // formula yields its stored result 60, and the seventh column, never written, is empty.
    EXPECT_THAT(row, ElementsAre(Value("Řemen"), Value(30), Value(1.6_d), Value(0.3_d), Value(true),
                                 Value(60), Value()));
    // Columns count from 1 here and from 0 in xlwt: ab is 26 + 2 = 28, the script's 27.
    EXPECT_EQ(sheet.value(4, columnNumber("ab")), Value(QDate(2026, 3, 9)));
    EXPECT_EQ(sheet.rowCount(), 4);
}

TEST_F(Office, ReadsItsOwnWorkbooksAndRefusesOtherFiles) {
    for (const char* text : {"Příliš", "Ω"}) {
        write("a.xls", [&](SheetWriter& sheet) {
            sheet.addRow(std::vector<Value>{text, QDate(2026, 3, 9)});
        });
        const Sheet sheet = readXls(files, "a.xls");
        EXPECT_EQ(sheet.value(1, 1), Value(text));
        EXPECT_EQ(sheet.value(1, 2), Value(QDate(2026, 3, 9)));
    }
    // Empty, not a workbook, and a real workbook cut off after 1500 bytes, whose beginning is
    // right, so the reader has to notice the missing rest.
    for (const QByteArray& content :
         {QByteArray(), QByteArray(900, 'x'), files.readAll("a.xls").left(1500)}) {
        files.writeAll("b.xls", content);
        EXPECT_EQ(errorNumberOf([&] { readXls(files, "b.xls"); }), kReadFailed) << content.size();
    }
    EXPECT_EQ(errorNumberOf([&] { readXls(files, "none.xls"); }), kFileNotFound);
}

TEST_F(Office, ZipHoldsFoldersButNotItself) {
    files.makeFolder("data/prázdná");
    files.writeAll("data/účty.dbf", "rows");
    // The target already exists inside the folder being packed, so the archive could otherwise
    // take in its own older copy.
    files.writeAll("data/zaloha.zip", "older archive");
    ZipWriter zip(files);
    zip.addBytes("note", "text", ZipWriter::Packing::Stored);
    zip.addFolder("firma\\data", "DATA");
    zip.save("data\\zaloha.zip");
    EXPECT_EQ(
        python("import sys, zipfile; z = zipfile.ZipFile(sys.argv[1])\n"
               "print(z.infolist()[0].compress_type, *[n + '=' + z.read(n).decode() for n in z.namelist()])",
               "data/zaloha.zip"),
        "0 note=text firma/data/= firma/data/účty.dbf=rows firma/data/prázdná/=");

    EXPECT_EQ(errorNumberOf([&] { zip.addBytes("..\\x", ""); }), kInvalidPath);
    const QByteArray before = files.readAll("data/zaloha.zip");
    // The writer still lists this file from before, so the next save() fails on it and must leave
    // the finished archive as it was.
    files.remove("data/účty.dbf");
    EXPECT_EQ(errorNumberOf([&] { zip.save("data/zaloha.zip"); }), kFileNotFound);
    EXPECT_EQ(files.readAll("data/zaloha.zip"), before);
}

}  // namespace
}  // namespace dms
