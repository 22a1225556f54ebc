/*
 * Lays out the installed report definitions on invented cursors, writes each as a PDF and checks
 * the text read back from it. One helper runs the whole path: install, bind rows and variables to
 * a scope, lay out, export and join the pages' texts. The expected pieces are ones that clipping,
 * wrong grouping or wrong rounding would lose. The last test installs the definitions twice around
 * a changed setting.
 */
#include "platform/reports/export/report_exporter.h"
#include "platform/values/text.h"
#include "tests/platform/reports/report_fixture.h"

namespace dms {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// The built-in reports on invented rows. With DMS_KEEP_REPORTS set to a folder, each is also written there
/// in every kind, to be looked at.
class Definitions : public ReportFixture {
protected:
    // Rows and job order variables have to be in the scope before the layout, which receives it.
    // Pages are joined with " | ", so a test can ask for text at the top of a page.
    std::string printed(const QString& name, Cursor& rows, const Record& jobOrder = {}) {
        installReports(session, "reports");
        Scope scope = session.scope(&rows);
        addVariables(scope, "ofrmzak", jobOrder);
        const Document document = layOutReport(readReport(session, "reports\\" + name), rows, scope);

        write(document, "out.pdf", ReportFormat::Pdf);
        if (const QString keep = qEnvironmentVariable("DMS_KEEP_REPORTS"); !keep.isEmpty()) {
            // Counts through ReportFormat from 0, so the extensions must stand in the order of its
            // enumerators; otherwise one kind would be written under another's ending.
            int format = 0;
            for (const char* extension : {"pdf", "doc", "htm", "rtf", "xls", "odt", "fodt", "ods", "fods"})
                write(document, keep + '/' + name + '.' + extension, static_cast<ReportFormat>(format++));
        }
        return pdfPages("out.pdf").join(" | ").toStdString();
    }

private:
    void write(const Document& document, const QString& path, ReportFormat format) {
        ReportExporter exporter(files, path, format);
        exporter.add(document);
        exporter.finish();
    }
};

TEST_F(Definitions, InspectionSheet) {
    std::vector<std::vector<Value>> lines;
    for (int i = 0; i < 16; ++i)
        for (const char* line :
             {"", "Motorový olej a olejový filtr: vyměnit", "  • zkontrolovat těsnost výpustného šroubu"})
            lines.push_back({line});
    // The last line is 87 dashes and "end", exactly the 90 characters of the field, so finding
    // "-end" shows that the right edge is not cut off.
    for (const QString& line : QStringList{
             "         (zákazník nepožaduje)", "", "Související práce:",
             "    " + padRight("01030050", 21) + padRight("Intervalový servis s výměnou oleje", 40) +
                 "  1.20 ČJ   1428.00Kč",
             "", "Související materiál:",
             "    " + padRight("OF-115-561", 21) + padRight("Olejový filtr", 40) + "     1 KS    289.00Kč",
             QString(89, ' ') + "˙", padRight("Cena práce:", 76) + "  1428.00Kč",
             padRight("Cena materiálu:", 76) + "   289.00Kč",
             padRight("Prohlídka celkem:", 76) + "  1717.00Kč",
             padRight("Prohlídka celkem vč. DPH:", 76) + "  2078.00Kč", QString(87, '-') + "end"})
        lines.push_back({line});
    Cursor& rows = cursorOf("curtisk", "radek C(90)", lines);

    // Only the customer is known here, so the report has to print without the vehicle, the
    // inspection and the firm, which are added for the second printing.
    Record order{{"f_firma1", "Pekařství Šťastný s.r.o."},
                 {"f_firma2", "Jiří Šťastný"},
                 {"f_ulice1", "Mlýnská 12"},
                 {"f_ulice2", ""},
                 {"f_psc", "537 01"},
                 {"f_misto", "Chrudim"},
                 {"zak_BARCODE", ""}};
    EXPECT_THAT(printed("didir214cze", rows, order),
                AllOf(HasSubstr("Pekařství Šťastný s.r.o."), HasSubstr("537 01 Chrudim"), HasSubstr("-end"),
                      HasSubstr("Prohlídka celkem vč. DPH: 2078.00Kč"), HasSubstr("Strana 2 z 2")));

    order.merge({{"czak", "Z26-00417"},
                 {"v_vin", "XYZAB12C3D4567890"},
                 {"oVozidla.v_dat_prod", QDate(2021, 4, 19)},
                 {"proh_model", "Alba Kombi 1.6 benzin, pohon všech kol, automatická převodovka"},
                 {"proh_nazev", "Velká prohlídka"},
                 {"proh_km", 60'000},
                 {"firma_nazev", "Autoservis U Lípy s.r.o."},
                 {"firma_adresa", "Dílenská 8, 530 02 Pardubice"},
                 {"firma_kontakt", "IČO 00000019 · tel. 466 000 111"}});
    EXPECT_THAT(printed("didir214cze", rows, order),
                AllOf(HasSubstr("Autoservis U Lípy"), HasSubstr("Zakázka Z26-00417"), HasSubstr("19.04.2021"),
                      HasSubstr("XYZAB12C3D4567890"), HasSubstr("Velká prohlídka"), HasSubstr("60 000 km")));
}

TEST_F(Definitions, Accounts) {
    Cursor& rows = cursorOf(
        "sucty",
        "sklad_id I, sucet C(6), sanal C(6), stext C(60), ngc C(6), nsc C(6), npc C(6), pscislo N(6), odsc "
        "C(6), "
        "dosc C(6), shlavni L",
        {{1, "132", "100", "Náhradní díly", "504100", "604100", "131100", 12, "395100", "395200", true},
         {1, "132", "200", "Oleje, provozní kapaliny a autokosmetika na skladě", "504200", "604200", "", 0,
          "", "", false},
         {2, "112", "000", "Režijní materiál", "501000", "", "", 0, "", "", true}});
    // A true value prints as "ano". "na skladě" stands directly before the group's count only when
    // the long text wraps below its row; on one line the account numbers would follow it.
    EXPECT_THAT(printed("ucty", rows),
                AllOf(HasSubstr("132 100 Náhradní díly 504100 604100 131100 12 395100 395200 ano"),
                      HasSubstr("na skladě Počet účtů 2 Sklad č. 2")));
}

TEST_F(Definitions, CheckFaults) {
    // The long text has 16 × 15 + 5 = 245 characters, just within the field's 250, and its last
    // word must still be printed.
    Cursor& rows =
        cursorOf("err_prn", "pole C(250)",
                 {{"Sklady bez hlavního účtu:"}, {""}, {QString("Příruční sklad ").repeated(16) + "konec"}});
    EXPECT_THAT(printed("err_prn", rows),
                AllOf(HasSubstr("Sklady bez hlavního účtu:"), HasSubstr("sklad konec")));
}

TEST_F(Definitions, PurchaseOrders) {
    std::vector<std::vector<Value>> lines;
    // Three lines go to the first order and 47 to the second, each order counting from 1; only the
    // second line has a note.
    for (int i = 0; i < 50; ++i)
        lines.push_back({i < 3 ? "O26-0101" : "O26-0102", i < 3 ? i + 1 : i - 2, "Z26-00417",
                         QString("BD-698-%1").arg(151 + i), "Brzdové destičky přední", 1.5_d, 1000.25_d,
                         "Nováková", QDate(2026, 3, 9), "S", i == 1 ? "Spěchá, vůz čeká v dílně" : "",
                         "A-12-3"});
    Cursor& rows = cursorOf(
        "cSkobjed",
        "kobje C(10), sradok I, czak C(10), sjkpov C(20), snazev C(30), skusy N(9,2), scena N(10,2), "
        "kdo C(10), kdy D, typob C(1), spozn C(40), smisto C(10)",
        lines);
    // Amounts are rounded line by line: 1.5 × 1000.25 = 1500.375 becomes 1500.38, so three lines
    // give 4 501.14 and all 50 give 75 019.00. Adding first and rounding last would give 4 501.13
    // and 75 018.75.
    EXPECT_THAT(
        printed("skobjed1", rows),
        AllOf(HasSubstr("Spěchá"), HasSubstr("Objednávka O26-0101 celkem 4 501.14"),
              HasSubstr("| Objednávky materiálu Objednávka O26-0102"), HasSubstr("Celkem 75 019.00")));
}

TEST_F(Definitions, InstallingKeepsAnAdaptedReport) {
    installReports(session, "reports");
    writePrinterSettings(session, "reports/ucty.frx", "ORIENTATION=1");
    // Must find the changed file and leave it alone; overwriting it would lose the printer
    // settings written above.
    installReports(session, "reports");
    EXPECT_EQ(readPrinterSettings(session, "reports/ucty.frx"), "ORIENTATION=1");
}

}  // namespace
}  // namespace dms
