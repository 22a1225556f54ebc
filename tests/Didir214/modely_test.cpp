/*
 * Imports a workbook of inspection types and reads the table typyproh back: setRow() fills the
 * sheet, import() saves it and runs modely(), types() returns the rows.
 */
#include "Didir214/catalogue/modely.h"

#include "platform/office/sheet.h"
#include "tests/Didir214/advisor.h"

namespace dms {
namespace {

class ModelImport : public testing::Test, public TestWorkshop {
protected:
    // The first value goes to column 2, where the code stands.
    void setRow(int row, const std::vector<Value>& cells) {
        for (int cell = 0; cell < std::ssize(cells); ++cell)
            sheet.set(row, 2 + cell, cells[cell]);
    }
    int import() {
        sheet.save(files(), "Modely.xls", WorkbookFormat::Xls);
        return modely(files(), InspectionCatalogue::kFolder, "Modely.xls");
    }
    std::vector<Record> types() {
        const InspectionCatalogue catalogue(session());
        return rows("typyproh");
    }

    Sheet sheet;
};

TEST_F(ModelImport, ReplacesTheTypesByTheWorkbooksRows) {
    setRow(2, {"Kód", "VIN"});
    setRow(3, {"AB12 ", {}, 30, 4.6_d, 1.6_d, "turbo", 6, "ruční"});
    setRow(4, {{}, "bez kódu"});
    // Row 210 is still read across the gap, while row 211 no longer counts.
    setRow(210, {"CD", "XKV?CD*", "Lunet ", "kombi", "elektro", 5});
    setRow(211, {"EF"});
    EXPECT_EQ(import(), 2);

    const std::vector<Record> imported = types();
    ASSERT_EQ(imported.size(), 2u);
    // With no VIN given, the pattern is built around the trimmed code: 3 + 4 + 10 makes the 17
    // places of a VIN. 4.6 is rounded to 5 and 1.6 gets two decimals.
    expectFields(imported[0], {{"t_proh", "AB12"},
                               {"t_vin", "***AB12**********"},
                               {"t_mod", "30 (AB)"},
                               {"t_kar", "5"},
                               {"t_mot", "1.60 (turbo)"},
                               {"t_pre", "6 (ruční)"}});
    expectFields(imported[1],
                 {{"t_vin", "XKV?CD*"}, {"t_mod", "Lunet (CD)"}, {"t_mot", "elektro"}, {"t_pre", ""}});
}

TEST_F(ModelImport, AFailureLeavesTheTableAsItWas) {
    const std::vector<Record> before = types();
    EXPECT_EQ(errorNumberOf([&] { modely(files(), InspectionCatalogue::kFolder, "chybi.xls"); }),
              kFileNotFound);
    setRow(3, {"AB"});
    // A number where a code belongs stops the import after the valid row 3, which must not be kept
    // either.
    setRow(4, {12});
    EXPECT_EQ(errorNumberOf([&] { import(); }), kTypeMismatch);
    EXPECT_EQ(types(), before);
}

}  // namespace
}  // namespace dms
