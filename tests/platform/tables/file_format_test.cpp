/*
 * Checks the files against programs that share no code with the engine: Python's dbfread and dbf
 * packages and the tool index_dump. The engine writes and they read, or the dbf package writes and
 * the engine reads and then adds a row. The last test takes away parts of a table that reading can
 * do without.
 */
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

using FileFormat = TablesTest;

TEST_F(FileFormat, AnIndependentReaderReadsEveryTypeThatWeWrite) {
    const Structure structure = Structure::parse(
        "name C(10), price N(8,2), ratio F(6,3), count I, total Y, real B, day D, moment T, ok L, note M, "
        "maybe N(3) NULL, id I AUTOINC");
    Cursor& table = mine.createTable("all", {structure});
    const QDateTime moment(QDate(2026, 3, 1), QTime(13, 5, 7));
    const Value values[] = {
        "Žluťoučký", -1234.5_d,           0.125_d, -7, 19.9999_d, 2.5_d, QDate(1999, 12, 31), moment,
        true,        QString(3000, u'ř'), Value(), 41};
    // The first row gives `id` the value 41 itself; the two rows after it are numbered on from
    // there, 42 and 43.
    table.insertRow(values);
    table.insert();
    table.insert({{"name", "gone"}});
    table.remove();

    // dbfread lists deleted rows apart, so "gone" comes last. The thirteenth column holds the null
    // flags: only the first row has a real null in `maybe`, hence b'\x01'. In the others `maybe`
    // is merely blank, which also reads as None but leaves the flag at 0.
    EXPECT_EQ(
        runPython(R"(
import sys, dbfread
table = dbfread.DBF(sys.argv[1])
for row in list(table) + list(table.deleted):
    row['NOTE'] = row['NOTE'] and row['NOTE'].count('ř')
    print(*row.values(), sep='|')
)",
                  {table.path()}),
        "Žluťoučký|-1234.5|0.125|-7|19.9999|2.5|1999-12-31|2026-03-01 13:05:07|True|3000|None|41|b'\\x01'\n"
        "|None|None|0|0|0.0|None|None|None|None|None|42|b'\\x00'\n"
        "gone|None|None|0|0|0.0|None|None|None|None|None|43|b'\\x00'\n");
    // The second session opens the table while the first still has it open.
    const Cursor& again = theirs.open("all");
    EXPECT_EQ(again.structure().fields(), structure.fields());
    for (int field = 0; field < structure.size(); ++field) {
        EXPECT_EQ(again.valueAt(field), values[field]);
        EXPECT_EQ(again.rowAt(0)->valueAt(field).isEmpty(), true) << field;
    }
}

TEST_F(FileFormat, AnIndependentReaderFindsOurKeysInOrder) {
    Cursor& parts = createParts("b A Č a1");
    // Rows 1 to 4 get these values in turn. The index must list them by value with their row
    // numbers, so -3 of row 2 comes before -0.5 of row 4.
    for (const Decimal qty : {2.5_d, -3_d, 0_d, -0.5_d}) {
        parts.set("qty", qty);
        parts.next();
    }
    const QString index = folder / "parts.cdx";
    EXPECT_EQ(runProgram("index_dump", {"--type=num", index, "QTY"}), "-3 2\n-0.5 4\n0 3\n2.5 1\n");
    EXPECT_THAT(runProgram("index_dump", {"--type=char", index, "CODE"}).toStdString(),
                testing::MatchesRegex("A 2\na1 4\nb 1\n.+ 3\n"));

    // The check that the other tests rely on does notice a row that its tags do not know.
    EXPECT_EQ(faultsOfTablesIn(folder.path()), "");
    // Written past the engine, so the index still has the old key. The new text is as long as the
    // old, which keeps the rest of the file in place.
    files.writeAll("parts.dbf", files.readAll("parts.dbf").replace("a1  ", "a2  "));
    EXPECT_THAT(faultsOfTablesIn(folder.path()).toStdString(), testing::HasSubstr("tag STOCKCODE"));
}

TEST_F(FileFormat, WeReadWhatAnIndependentWriterWrites) {
    // The db3 kind can be read but not written, so the insert at the end must fail there and leave
    // "blank", which has no memo, as the last row.
    const struct {
        const char* type;
        const char* codePage;
        bool writable;
    } cases[] = {{"vfp", "cp1250", true}, {"fp", "cp852", true}, {"db3", "cp852", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        runPython(R"(
import sys, dbf, datetime
table = dbf.Table(sys.argv[1], 'code C(8); qty N(8,2); day D; ok L; note M', dbf_type=sys.argv[2],
                  codepage=sys.argv[3])
with table:
    table.append(('Příliš', -12.5, datetime.date(2001, 2, 3), True, 'žluť' * 300))
    table.append(('gone',))
    table.append(('blank',))
    dbf.delete(table[1])
)",
                  {folder / c.type + ".dbf", c.type, c.codePage});
        Cursor& table = mine.open(c.type);
        // The script deleted "gone", the second of its three rows. Listing the codes does not move
        // the cursor, which still stands on the first row for the next check.
        EXPECT_EQ(codes(table), "Příliš blank");
        EXPECT_EQ(table.record(), Record({{"code", "Příliš"},
                                          {"qty", -12.5_d},
                                          {"day", QDate(2001, 2, 3)},
                                          {"ok", true},
                                          {"note", QString("žluť").repeated(300)}}));
        EXPECT_EQ(errorNumberOf([&] { table.insert({{"note", "náš"}}); }), c.writable ? 0 : kReadOnly);
        EXPECT_EQ(runPython("import sys, dbfread; print(list(dbfread.DBF(sys.argv[1]))[-1]['NOTE'] or '')",
                            {table.path()}),
                  c.writable ? "náš\n" : "\n");
    }
}

TEST_F(FileFormat, ATableWithoutItsCodePageMarkOrIndexCanBeRead) {
    TableDefinition definition = partsDefinition();
    definition.codePage = CodePage::Dos895;
    insertCodes(mine.createTable("parts", definition), "Kůň");
    mine.close("parts");
    // Byte 29 of the header names the code page, and 0 means none. Without the option given to
    // open() below, nothing in the file would say how to read "Kůň".
    files.open("parts.dbf", {.write = true})->write(29, QByteArray(1, '\0'));
    files.remove("parts.cdx");

    Cursor& parts = mine.open("parts", {.unmarkedCodePage = CodePage::Dos895});
    EXPECT_EQ(codes(parts), "Kůň");
    // Reading in natural order needs no index, but a new row must enter its keys in the tags.
    EXPECT_EQ(errorNumberOf([&] { parts.insert(); }), kIndexDamaged);
}

}  // namespace
}  // namespace dms
