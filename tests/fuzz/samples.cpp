/*
 * Makes the sound files and expressions from which the readers' seeds are built. The table makers
 * share fill, which writes predictable rows into whatever columns a table has, so a seed is the
 * same in every run. Reports and expressions are written for the fields of everyType, and
 * sampleRows supplies the rows they run on. Each sample has to be accepted by its reader, so a
 * change to a field here must suit the expressions and report texts below.
 */
#include "tests/fuzz/samples.h"

#include "platform/reports/definition/report_table.h"
#include "platform/reports/definition/report_text.h"

namespace dms::fuzz {
namespace {

// The two M fields bring a memo file into being beside the table, and rate is the one field that
// may be null.
Structure everyType() {
    return Structure::parse(
        "code C(8), stock I, qty N(8,2), price Y, weight B, made D, seen T, sold L, note M, raw M BINARY, "
        "rate N(5,1) NULL");
}

// Row i depends on i alone. Codes start Ž0, Ž919, Ž838, Ž757: they come unsorted, yet stay
// distinct below 1000 rows because 7919 and 1000 share no factor, which the candidate tag on code
// needs. Stock comes in pairs (0, 0, 1, 1), qty starts below zero at -2, and rate is null in odd
// rows. Row 0 has an empty note and empty raw bytes. matching lets narrower tables take the same
// record.
void fill(Cursor& parts, int count) {
    const QDate day(2026, 3, 16);
    for (int i = 0; i < count; ++i)
        parts.insert(parts.matching({{"code", QString("Ž%1").arg(i * 7919 % 1000)},
                                     {"stock", i / 2},
                                     {"qty", 1.25_d * i - 2},
                                     {"price", 99.9_d},
                                     {"weight", 0.5_d},
                                     {"made", day.addDays(i)},
                                     {"seen", QDateTime(day, QTime(9, 30))},
                                     {"sold", i % 3 == 0},
                                     {"note", QString("Olejový filtr ").repeated(i * 3)},
                                     {"raw", Value(QByteArray(i, '\1'))},
                                     {"rate", i % 2 ? Value() : Value(21)}}));
}

}  // namespace

void makeTable(DataSession& session) {
    fill(session.createTable("parts", {everyType()}), 4);
}

// Builds the older format by patching a new table. The field starts as ten characters holding a
// right-aligned 1, which is how a dbt memo field stores its block number. The table is closed
// first, because the patch works on the file's bytes.
void makeOldTable(DataSession& session) {
    session.createTable("parts", {Structure::parse("note C(10)")}).insert({{"note", "         1"}});
    session.close("parts");
    QByteArray table = session.files().readAll("parts.dbf");
    table[0] = '\x83';
    // Field descriptors start at byte 32 of the header, and the type letter follows the 11 bytes
    // of the name, so this turns the first field from C into M.
    table[32 + 11] = 'M';
    session.files().writeAll("parts.dbf", table);
    // Block 0 is the 512-byte header, so the text starts at block 1, the number stored in the row.
    // Two 1A bytes end it.
    session.files().writeAll("parts.dbt", QByteArray("\2").leftJustified(512, '\0') + "Filtr\x1A\x1A");
}

// Each tag shows a different feature. code is unique, qty is descending and holds only the sold
// rows, 20 of the 60, and wide has long keys of 10 + 110 + 8 = 128 characters.
void makeIndexedTable(DataSession& session) {
    const std::vector<Tag> tags{{.name = "code", .key = "code", .candidate = true},
                                {.name = "qty", .key = "qty", .condition = "sold", .descending = true},
                                {.name = "wide", .key = "STR(stock)+PADL(code,110,code)+DTOS(made)"}};
    fill(session.createTable("parts",
                             {Structure::parse("code C(8), stock I, qty N(8,2), made D, sold L"), tags}),
         60);
}

// A table's own header has room for names of ten characters, so the 17 of a_long_field_name depend
// on the container, as do the caption, comment and default. fill supplies only code here, which
// leaves the other field to its default.
void makeContainer(DataSession& session) {
    session.createDatabase("shop");
    const Structure structure(
        {{.name = "code", .width = 8, .caption = "Kód", .comment = "Číslo dílu"},
         {.name = "a_long_field_name", .width = 4, .defaultExpression = "UPPER('ks')"}});
    fill(session.createTableIn("shop", "parts", {structure}), 2);
}

// Over sampleRows the grouping by stock gives two groups of two rows, so the group header and
// footer both occur more than once.
void makeReport(DataSession& session) {
    writeReport(session, "list", parseReportText("list", R"(
        paper A5 landscape
        title 10
          label 0 0 50 5 bold size 12 : Díly
        page-header 8
          box 0 0 90 6 fill #EEEEEE radius 1 stretch
          picture 0 0 5 5 when sold : ''
        group-header 6 repeat : stock
        detail 6
          field 0 0 20 4 stretch : note
          field 0 4 20 2 float right mask 999.99 : qty
          line 0 6 90 0 bottom
        group-footer 6
          field 0 0 20 4 average : price
        page-footer 8
          field 0 0 20 4 : _pagetotal
        summary 6 new-page)"));
}

// Stored under the same name as the report above, so it replaces the same two files and gives the
// report reader its second seed.
void makeLabels(DataSession& session) {
    writeReport(session, "list", parseReportText("list", R"(
        paper 100 60
        columns 2 40 5 across
        column-header 5
        detail 30
          field 0 0 30 12 : code + note
        column-footer 5)"));
}

// The cursor is named parts because expressions refer to it by that name, as in parts.stock and
// parts->weight. It belongs to the given session, so the reference must not outlive it.
Cursor& sampleRows(DataSession& session) {
    Cursor& parts = session.createCursor("parts", everyType());
    fill(parts, 4);
    return parts;
}

// Each text becomes a seed of its own and must evaluate over sampleRows without an Error.
// Operators appear in several spellings, such as ^ and **, or AND and .AND., so that the parser
// meets each form.
QStringList sampleExpressions() {
    return {"-qty ^ 2 * (price - .5) / 3 % 7 + parts.stock ** -1 - parts->weight",
            "!sold .AND. code = 'Ž' OR NOT \"a\" $ note AND [b] == code - note OR .NULL. <> rate",
            "{^2026-12-31} - made >= 10 AND {^2026-12-31 16:30:00} + 60 # seen AND {} < made + 1",
            "UPPER(LOWER(PROPER(ALLTRIM(LTRIM(RTRIM(LEFT(RIGHT(SUBSTR(note, 2, 30), 20), LEN(code))))))))",
            "STUFF(SPACE(3), 2, 1, REPLICATE(CHR(ASC(code)), 5)) + PADL(qty, 9, '0') + PADR(made, 3)",
            "AT('l', note, 2) + ATC('F', note) + RAT('r', PADC(note, 99)) + OCCURS('o', note)",
            "STRTRAN(CHRTRAN(note, 'ol', 'x'), 'j', 'yy', 2, 1) + GETWORDNUM(note, GETWORDCOUNT(note), ' ')",
            "LIKE('*f?l*', note) AND ISALPHA(code) OR ISDIGIT(code) OR BITTEST(stock, 3) OR DELETED()",
            "STR(ROUND(VAL('1.55'), 1) + INT(FLOOR(CEILING(ABS(SIGN(SQRT(MOD(7, 4))))))), 8, 2)",
            "BINTOC(MTON(NTOM(RECNO())), 2) + DTOS(GOMONTH(DATE(2026, 1, 31), 1)) + TIME()",
            "DTOC(TTOD(DTOT(CTOD('16.03.2026'))), 1) + TTOC(CTOT('16.03.2026 9:30'), 2)",
            "YEAR(made) + MONTH(made) + DAY(made) + DOW(made, 2) + HOUR(seen) + MINUTE(seen)",
            "IIF(BETWEEN(qty, MIN(1, 2), MAX(3, 4)), SEC(DATETIME(2026, 3, 16, 9, 30, 5)), NVL(rate, 0))",
            "ICASE(EMPTY(code), 'a', ISNULL(rate), VARTYPE(raw), INLIST(stock, 1, 2), EVL('', 'b'))",
            "TRANSFORM(price, '@Z 999 999.99') + TRANSFORM(code, '@R! XX-99') + TRANSFORM(seen, '@D')"};
}

}  // namespace dms::fuzz
