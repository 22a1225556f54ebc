#include "programs/sql/sql_func.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;

class Sql : public testing::Test, public TestWorkshop {
protected:
    Sql() {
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
        EXPECT_TRUE(sql.sql_connect());
        EXPECT_TRUE(sql.sql_use_rw(kTable, "dily", kAll, "id"));
        return table("dily");
    }

    const QString kTable = "dí\"ly x";
    const QString kAll = R"(SELECT * FROM "dí""ly x")";
    TempFolder scratch;
    QString database = scratch / "test.sqlite";
    sql_func sql{context()};
};

TEST_F(Sql, CountsAndIndexes) {
    ASSERT_TRUE(sql.sql_connect());
    SqlQuery& query =
        sql.sql_par = {.lcTableSql = kTable, .lcCursSql = "dily", .lcExec = kAll + " WHERE id < 3"};
    ASSERT_TRUE(sql.sql_use(query));
    EXPECT_EQ(query.lnReccountAll, 3);
    EXPECT_EQ(query.lnReccount, 0);
    EXPECT_EQ(table("dily").number("cena"), 90.5_d);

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
    parts.set("cena", 1);
    parts.last();
    parts.set("cena", -1);
    EXPECT_EQ(errorNumberOf([&] { parts.commit(Rows::All); }), kWriteFailed);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(parts.changedRows().size(), 2u);

    parts.set("cena", 2);
    context().variables.goConnectSQL->dej_SQL_Exec(R"(DELETE FROM "dí""ly x" WHERE id = 3)", {}, {},
                                                   session());
    EXPECT_EQ(errorNumberOf([&] { parts.commit(Rows::All); }), kUpdateConflict);
}

TEST_F(Sql, TellsEachFailure) {
    host().settings().set("support/sql_database", scratch / "neni/test.sqlite");
    EXPECT_FALSE(sql.sql_connect());
    host().settings().set("support/sql_database", database);
    context().variables.goConnectSQL.reset();
    ASSERT_TRUE(sql.sql_connect());
    EXPECT_FALSE(sql.sql_use_rw(kTable, "a", "SELECT * FROM neni", "id"));
    EXPECT_FALSE(sql.sql_use_rw(kTable, "b", R"(SELECT id AS jiny FROM "dí""ly x")", "jiny"));
    EXPECT_THAT(desktop.takeTexts(),
                ElementsAre("Chyba připojení na SQL databazi ! ", "Chyba při vytvoření cursoru a!",
                            "Chyba při vytvoření cursoru b!"));
}

}  // namespace
}  // namespace dms
