/*
 * Provides the table that these tests share, with helpers to read it as its user or as a
 * colleague. The constructor fills four rows, whose part numbers begin with B, A, C and D in
 * record order. Expected values throughout the tests rest on these rows, so a change here reaches
 * them all.
 */
#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {

/// A workshop with the small shared table `dily` open and selected.
class PartsTable : public testing::Test, public TestWorkshop {
protected:
    // The decimal comma is set before any test types a price such as "12,5". CZ7 has no date and
    // D1 has just a part number, which supplies the empty values.
    PartsTable() {
        context().session.settings().formats.decimalPoint = u',';
        Cursor& made = session().createTable(
            path,
            {Structure::parse("sjkpov C(10), nazev C(20), cena N(8,2), dne D"), {{"sjkpov", "sjkpov"}}});
        made.insert({{"sjkpov", "B 1234"},
                     {"nazev", "Brzdová kapalina"},
                     {"cena", 1.5_d},
                     {"dne", QDate(2026, 1, 5)}});
        made.insert({{"sjkpov", "A100"}, {"nazev", "čep řízení"}, {"cena", 3}, {"dne", QDate(2026, 2, 1)}});
        made.insert({{"sjkpov", "CZ7"}, {"nazev", "Olejový filtr"}, {"cena", 12.5_d}});
        made.insert({{"sjkpov", "D1"}});
        session().select("dily").first();
    }

    Cursor& parts() { return table("dily"); }
    /// The first letters of the part numbers that the table shows.
    QString shown() {
        // Follows the cursor's current order and filter, so the same rows read "BACD" unsorted and
        // "ABCD" when sorted by sjkpov.
        QString letters;
        parts().forEach([&](const Row& row) { letters += row.text("sjkpov").left(1); });
        return letters;
    }
    /// The table as another user has it open.
    Cursor& colleaguesParts() {
        return colleague_.isOpen("dily") ? colleague_.cursor("dily") : colleague_.open(path);
    }
    QString userFile(const QString& name) { return files().resolve(context().userFolder() + '\\' + name); }

public:
    /// Binds the first three columns.
    static void design(SortingGrid& grid) {
        grid.setRecordSource("dily");
        const std::pair<const char*, const char*> columns[] = {
            {"Číslo", "dily.sjkpov"}, {"Název", "dily.nazev"}, {"Cena", "dily.cena"}};
        for (int number = 0; const auto& [caption, source] : columns) {
            SortingColumn& column = grid.column(++number);
            column.header.caption = caption;
            column.controlSource = source;
        }
        grid.column(1).lcOrder = "sjkpov";
    }

protected:
    const QString path = folder() + "/dily.dbf";

private:
    // A session of its own on the same engine: changes buffered in the first one are not seen here
    // until they are saved.
    DataSession colleague_{session().engine()};
};

}  // namespace dms
