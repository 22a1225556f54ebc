/*
 * Runs the SQL layer against a real SQLite file. Python scripts create the tables and read them
 * back over a connection of their own, so they see what was committed and not what a cursor still
 * holds. Tests connect, fetch a query into a named cursor, edit it and commit; the fixture for
 * decimals adds columns with declared digits. The table name holds a space, a quote and accented
 * letters, so that careless quoting fails.
 */
#include "programs/sql/sql_func.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;

class Sql : public testing::Test, public TestWorkshop {
protected:
    Sql() {
        // The path is read when sql_connect runs, so setting it after the sql member has been
        // built is early enough.
        host().settings().set("support/sql_database", database);
        runPython(R"(import sqlite3, sys
sqlite3.connect(sys.argv[1]).executescript('''
    CREATE TABLE "dí""ly x" (id INTEGER PRIMARY KEY, nazev TEXT NOT NULL, cena REAL CHECK (cena >= 0));
    INSERT INTO "dí""ly x" VALUES (1, 'Svíčka', 90.5), (2, 'Filtr', NULL), (3, 'Řemen', 700);'''))",
                  {database});
    }

    QString stored() {
        return runPython(R"(import sqlite3, sys
print(*sqlite3.connect(sys.argv[1]).execute('SELECT * FROM "dí""ly x"'), end=''))",
                         {database});
    }

    Cursor& boundCursor() {
        // EXPECT rather than ASSERT, since GoogleTest's ASSERT returns without a value and this
        // method returns a reference.
        EXPECT_TRUE(sql.sql_connect());
        EXPECT_TRUE(sql.sql_use_rw(kTable, "dily", kAll, "id"));
        return table("dily");
    }

    // The bare name, as sql_use and sql_use_rw take it. In SQL text the inner quote is doubled, as
    // in kAll.
    const QString kTable = "dí\"ly x";
    const QString kAll = R"(SELECT * FROM "dí""ly x")";
    // Members are built in the order declared, so the folder must stand before the path made from
    // it.
    TempFolder scratch;
    QString database = scratch / "test.sqlite";
    sql_func sql{context()};
};

TEST_F(Sql, CountsAndIndexes) {
    ASSERT_TRUE(sql.sql_connect());
    // Refers to sql_par itself, so the counts that sql_use writes back can be read here and the
    // same query can be used again.
    SqlQuery& query =
        sql.sql_par = {.lcTableSql = kTable, .lcCursSql = "dily", .lcExec = kAll + " WHERE id < 3"};
    ASSERT_TRUE(sql.sql_use(query));
    // The whole table has three rows, though the query fetches two. The count of fetched rows is 0
    // after this call and 2 after the one with laOrder.
    EXPECT_EQ(query.lnReccountAll, 3);
    EXPECT_EQ(query.lnReccount, 0);
    EXPECT_EQ(table("dily").number("cena"), 90.5_d);

    // An entry gives an expression, a tag name and options; with an empty name the expression
    // serves as the tag. The filter keeps id 1 out of the first index, so its name is not found.
    // The unknown field costs one recorded error and does not stop the entry after it.
    query.laOrder = {{"nazev", "", "FOR id > 1"}, {"neni", "vadny"}, {"id", "sestupne", "DESCENDING"}};
    ASSERT_TRUE(sql.sql_use(query));
    EXPECT_EQ(query.lnReccount, 2);
    EXPECT_EQ(table("dily").text("nazev"), "Filtr");
    EXPECT_TRUE(table("dily").value("cena").isNull());
    EXPECT_FALSE(table("dily").seek("Svíčka", Seek::Exact, "nazev"));
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Sql, WritesChangesBackByTheKey) {
    Cursor& parts = boundCursor();
    // The key itself changes from 1 to 9, so the row must be found by its old key. The text with a
    // quote and a statement in it has to arrive as plain data.
    parts.update({{"id", 9}, {"nazev", "'); DROP TABLE x; --"}, {"cena", 1.25_d}});
    parts.next();
    parts.remove();
    parts.insert({{"id", 4}, {"nazev", ""}});
    parts.commit(Rows::All);
    EXPECT_EQ(stored(), R"((3, 'Řemen', 700.0) (4, '', None) (9, "'); DROP TABLE x; --", 1.25))");
}

TEST_F(Sql, ARefusedCommitWritesNothingAndKeepsTheChanges) {
    Cursor& parts = boundCursor();
    const QString before = stored();
    // This change is valid by itself, but the -1 in the last row breaks the CHECK. The commit must
    // undo both in the database and keep both as pending changes.
    parts.set("cena", 1);
    parts.last();
    parts.set("cena", -1);
    EXPECT_EQ(errorNumberOf([&] { parts.commit(Rows::All); }), kWriteFailed);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(parts.changedRows().size(), 2u);

    parts.set("cena", 2);
    // Row 3 vanishes behind the cursor's back, so its update finds nothing to change and the
    // commit reports a conflict.
    context().variables.goConnectSQL->dej_SQL_Exec(R"(DELETE FROM "dí""ly x" WHERE id = 3)", {}, {},
                                                   session());
    EXPECT_EQ(errorNumberOf([&] { parts.commit(Rows::All); }), kUpdateConflict);
}

TEST_F(Sql, TellsEachFailure) {
    host().settings().set("support/sql_database", scratch / "neni/test.sqlite");
    EXPECT_FALSE(sql.sql_connect());
    host().settings().set("support/sql_database", database);
    // Dropping the stored connection makes the next sql_connect build one from the corrected path.
    context().variables.goConnectSQL.reset();
    ASSERT_TRUE(sql.sql_connect());
    EXPECT_FALSE(sql.sql_use_rw(kTable, "a", "SELECT * FROM neni", "id"));
    // The key exists in the result but not in the table, so changes could not be written back by
    // it.
    EXPECT_FALSE(sql.sql_use_rw(kTable, "b", R"(SELECT id AS jiny FROM "dí""ly x")", "jiny"));
    EXPECT_THAT(desktop.takeTexts(),
                ElementsAre("Chyba připojení na SQL databazi ! ", "Chyba při vytvoření cursoru a!",
                            "Chyba při vytvoření cursoru b!"));
}

class SqlDecimals : public Sql {
protected:
    SqlDecimals() {
        // SQLite does not enforce declared digits, so 12.345 can sit in a column of scale 2. The
        // declarations differ in letter case and spacing to exercise their reading.
        runPython(R"(import sqlite3, sys
sqlite3.connect(sys.argv[1]).executescript('''
    CREATE TABLE ceny (id INTEGER PRIMARY KEY, cena DECIMAL(10,2), sazba numeric ( 6 , 3 ), kusy INT,
                       koef REAL, vaha DECIMAL, popis TEXT);
    INSERT INTO ceny VALUES (1, 280, 1, 2, 1, 5, 'a'), (2, 300, 2.5, 3, 2, 6, 'b'),
                            (3, 12.345, NULL, NULL, NULL, NULL, NULL);'''))",
                  {database});
        EXPECT_TRUE(sql.sql_connect());
    }

    QString storedPrices() {
        return runPython(R"(import sqlite3, sys
print(*sqlite3.connect(sys.argv[1]).execute('SELECT id, cena, sazba, kusy FROM ceny ORDER BY id'), end=''))",
                         {database});
    }
};

TEST_F(SqlDecimals, TheDeclaredScaleSizesTheFieldWhateverTheRowsFetchedHold) {
    struct Case {
        const char* query;
        const char* field;
        int width;
        int decimals;
    };
    // Width is the declared digits plus a sign and a point: 10 and 2 give 12, 6 and 3 give 8. A
    // fetched value with more decimals widens the field, so 12.345 makes it 13 and 3. Columns and
    // expressions without declared digits get 20.
    for (const Case& c : {
             Case{"SELECT * FROM ceny WHERE id < 3", "cena", 12, 2},  // only whole prices fetched
             Case{"SELECT * FROM ceny", "cena", 13, 3},               // one holds more than its scale
             Case{"SELECT * FROM ceny", "sazba", 8, 3},
             Case{"SELECT * FROM ceny WHERE id = 3", "sazba", 8, 3},  // nothing but null
             Case{"SELECT * FROM ceny", "kusy", 20, 0},
             Case{"SELECT * FROM ceny", "koef", 20, 4},
             Case{"SELECT * FROM ceny WHERE id < 3", "vaha", 20, 4},  // no digits declared
             Case{"SELECT id, cena * 2 AS dvakrat FROM ceny WHERE id < 3", "dvakrat", 20, 0},
             Case{"SELECT max(id) AS id, count(*) AS pocet FROM ceny", "pocet", 20, 0},
         }) {
        ASSERT_TRUE(sql.sql_use_rw("ceny", "c", c.query, "id")) << c.query;
        const Field& field = table("c").structure()[c.field];
        EXPECT_EQ(field.type, FieldType::Numeric) << c.query << ' ' << c.field;
        EXPECT_EQ(field.width, c.width) << c.query << ' ' << c.field;
        EXPECT_EQ(field.decimals, c.decimals) << c.query << ' ' << c.field;
    }
    ASSERT_TRUE(sql.sql_use_rw("ceny", "c", "SELECT * FROM ceny WHERE id = 3", "id"));
    EXPECT_EQ(table("c").number("cena"), 12.345_d);
}

TEST_F(SqlDecimals, AValueGoesBackAsTypedOrIsRefusedNamingItsColumn) {
    struct Case {
        const char* field;
        Decimal value;
        const char* stored;  ///< the row of id 1 afterwards; empty: refused
    };
    // Taken once, which works because the reset in the loop restores the same values for row 1.
    const QString before = storedPrices();
    for (const Case& c : {
             Case{"cena", 280.50_d, "(1, 280.5, 1, 2)"},
             Case{"cena", -99999999.99_d, "(1, -99999999.99, 1, 2)"},
             Case{"cena", 123456789_d, ""},  // nine whole digits where eight are declared
             Case{"sazba", 123.456_d, "(1, 280, 123.456, 2)"},
             Case{"sazba", 1234_d, ""},
             Case{"kusy", 123456789012_d, "(1, 280, 1, 123456789012)"},
         }) {
        // Undoes what an accepted case wrote, and runs before the fetch so that the cursor starts
        // from 280, 1 and 2.
        runPython(R"(import sqlite3, sys
c = sqlite3.connect(sys.argv[1]); c.execute('UPDATE ceny SET cena = 280, sazba = 1, kusy = 2 WHERE id = 1'); c.commit())",
                  {database});
        ASSERT_TRUE(sql.sql_use_rw("ceny", "c", "SELECT * FROM ceny WHERE id < 3", "id"));
        Cursor& prices = table("c");
        prices.set(c.field, c.value);
        if (*c.stored) {
            prices.commit();
            EXPECT_TRUE(storedPrices().startsWith(c.stored))
                << c.field << ' ' << storedPrices().toStdString();
        } else {
            // The message must name table and column, and the refused change stays pending in the
            // cursor.
            EXPECT_THAT([&] { prices.commit(); },
                        testing::ThrowsMessage<Error>(testing::HasSubstr("ceny." + std::string(c.field))))
                << c.field;
            EXPECT_EQ(storedPrices(), before) << c.field;
            EXPECT_EQ(prices.changedRows().size(), 1u);
        }
    }
    // What the table holds beyond its scale reads as it is, and may not go back so.
    ASSERT_TRUE(sql.sql_use_rw("ceny", "c", "SELECT * FROM ceny", "id"));
    table("c").last();
    // Three decimals fit the widened field, so the cursor takes the value; the commit measures it
    // against the declared two and refuses it.
    table("c").set("cena", 12.346_d);
    EXPECT_EQ(errorNumberOf([&] { table("c").commit(); }), kNumericOverflow);
}

}  // namespace
}  // namespace dms
