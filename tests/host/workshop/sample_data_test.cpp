/*
 * Checks the sample workshop both as data and as an installation. The SampleData tests work on the
 * installed copy that TestWorkshop supplies: they read its tables by other means, add up its
 * stock, insert rows to test the keys and install a second time over changed files. The Installing
 * tests use a bare temporary folder and child processes, since they need several installers at
 * once or one that dies midway. The TableText tests hand short texts straight to readTableText,
 * with the day passed in, so the expected dates are fixed.
 */
#include <set>
#include <thread>

#include "host/workshop/sample_data/install.h"
#include "host/workshop/sample_data/table_text.h"
#include "tests/support/table_check.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SampleData : public testing::Test, public TestWorkshop {
protected:
    // Adds up one field over the rows of another table that share the item's poloz_id. An item
    // with no such rows gives the starting total, so it can still be compared.
    Decimal sum(const QString& alias, const QString& field, const Record& item) {
        Decimal total;
        for (const Record& found : rows(alias, {{"poloz_id", item.value("poloz_id")}}))
            total += found.number(field);
        return total;
    }
};

TEST_F(SampleData, IndependentReadersAcceptEveryTableAndTag) {
    EXPECT_EQ(faultsOfTablesIn(folder()), "");
}

TEST_F(SampleData, StockAddsUpButForTheTwoItemsThatShowTheChecks) {
    session().open(context().dataPath("sklady\\skzasob"));
    QStringList wronglyReserved, unbalanced;
    for (const Record& item : rows("sklad")) {
        const Decimal stock = item.number("skusy");
        const bool keepsBatches = item.integer("sklad_id") == sample::kMainWarehouse;
        if (item.number("srezer") != sum("skrezer", "skusy", item))
            wronglyReserved << item.text("sjkpov");
        // Two sums must hold: the opening quantity plus the cards gives the stock, and in the main
        // warehouse the batches give it too. With skusy_i 4 and cards of 5 and -2, skusy has to be
        // 7. Other warehouses are exempt from the batch sum.
        if (stock != item.number("skusy_i") + sum("skarty", "spocet", item) ||
            (keepsBatches && stock != sum("skzasob", "spocet", item)))
            unbalanced << item.text("sjkpov");
    }
    EXPECT_THAT(wronglyReserved, ElementsAre(sample::kWronglyReservedPart));
    EXPECT_THAT(unbalanced, ElementsAre(sample::kUnbalancedPart));
}

TEST_F(SampleData, EveryTableThatGivesKeysGivesAnUnusedOne) {
    host().closeTables();
    int keyFields = 0;
    for (const char* name : {"sklady\\sklady.dbc", "zakaznik\\zakaznik.dbc", "vozidla\\vozidla.dbc"}) {
        const QString container = context().dataPath(name);
        for (const QString& tableName : session().tablesOf(container)) {
            Cursor& cursor = session().openFrom(container, tableName);
            for (const Field& field : cursor.structure()) {
                if (field.defaultExpression.isEmpty())
                    continue;
                ++keyFields;
                // The highest key is taken before the insert, because afterwards the new row would
                // itself count and the comparison would fail.
                Decimal highest;
                cursor.forEach([&](const Row& old) { highest = std::max(highest, old.number(field.name)); });
                cursor.insert();
                EXPECT_GT(cursor.number(field.name), highest) << tableName.toStdString();
            }
        }
    }
    // Guards against a pass in which the loops found no default expressions and so compared
    // nothing.
    EXPECT_GT(keyFields, 10);
}

TEST_F(SampleData, CatalogueAndReportsLieBesideTheWorkingFolder) {
    EXPECT_TRUE(session().openFrom("..\\data\\prohlid.dbc", "prohlid").find({{"p_id", 3060}}));
    EXPECT_TRUE(files().isFile("reports\\didir214cze.frx"));
    EXPECT_EQ(table("sklad").structure()["sjkpov"].caption, "Výrobní číslo");
}

TEST_F(SampleData, ASecondStartKeepsTheDataAndOnlyAddsWhatIsMissing) {
    // Three changes are made before the second installation: an edited row, a rewritten report and
    // a deleted one. The first two must survive it, and the third must come back.
    row("aozak", {{"czak", sample::kOrdinaryOrder}}).set("akm", 77);
    files().writeAll("reports\\ucty.frx", "adapted");
    files().remove("reports\\err_prn.frx");

    installSampleData(host().folders(), clock.now());

    EXPECT_EQ(TestWorkshop(folder(), sample::kStorekeeper).selectOrder(sample::kOrdinaryOrder).km, 77);
    EXPECT_EQ(files().readAll("reports\\ucty.frx"), "adapted");
    EXPECT_TRUE(files().isFile("reports\\err_prn.frx"));
}

TEST(Installing, CopiesThatStartAtOnceShareOneWorkshop) {
    const TempFolder folder;
    const auto exitCodes = inOtherProcesses(4, [&](int) {
        installSampleData(WorkshopFolders(folder.path()), TestClock().now(), Durability::Throwaway);
        TestWorkshop user(folder.path(), sample::kAdvisor);
        // Four processes compete for the same tables, so a copy waits up to 30 seconds for a lock
        // instead of failing on a busy one.
        user.session().settings().lockWait = std::chrono::seconds(30);
        for (int i = 0; i < 10; ++i)
            user.table("skrezer").insert({{"czak", "NOVA"}});
    });
    EXPECT_THAT(exitCodes, testing::Each(0));

    // A set drops duplicates, so 40 keys from 4 processes with 10 inserts each prove both that no
    // row was lost and that no key was given twice.
    std::set<qint64> keys;
    for (const Record& added :
         TestWorkshop(folder.path(), sample::kAdvisor).rows("skrezer", {{"czak", "NOVA"}}))
        keys.insert(added.integer("skrezer_id"));
    EXPECT_EQ(keys.size(), 40u);
}

TEST(Installing, StartsOverAfterBeingKilled) {
    const TempFolder folder;
    const WorkshopFolders folders(folder.path());
    const auto install = [&] { installSampleData(folders, TestClock().now(), Durability::Throwaway); };
    const int exitCode = inAnotherProcess([&] {
        // The installation runs on its own thread so that this one can end the process in the
        // middle of it. The wait also stops once the data folder exists, or it would spin forever
        // if the installer got past its temporary folder between two looks.
        std::thread(install).detach();
        while (!QFile::exists(folder / ".instalace/data/sklady/sklad.dbf") && !QFile::exists(folders.data()))
            std::this_thread::yield();
        // _Exit skips destructors and exit handlers, so nothing tidies up and the half-made folder
        // stays as after a kill.
        std::_Exit(9);
    });
    ASSERT_EQ(exitCode, 9);

    install();
    TestWorkshop user(folder.path(), sample::kAdvisor);
    EXPECT_EQ(user.rows("sklad").size(), TestWorkshop().rows("sklad").size());
    EXPECT_FALSE(QFile::exists(folder / ".instalace"));
}

TEST(TableText, CountsDatesFromTodayAndSharesValuesWithinABlock) {
    // One month before 31 March is cut back to 28 February, and two days after it is 2 April. The
    // value n=7 holds for the first block only; the second "> d" begins a new one, where n is 0
    // again.
    const auto tables = readTableText(
        "table t\nfield d D\nfield n I\n> d\nwith n=7\n| today-1m\n> d\n| today+2d", "x", QDate(2026, 3, 31));
    EXPECT_THAT(tables.at(0).rows,
                ElementsAre(ElementsAre(QDate(2026, 2, 28), 7), ElementsAre(QDate(2026, 4, 2), 0)));
}

TEST(TableText, NamesTheLineOfAMistake) {
    for (const char* mistake :
         {"| abcd | 1", "| a | jedna", "| a", "with d=2026-02-30", "> nothing", "field late I"}) {
        try {
            readTableText(QString("table t\nfield c C(3)\nfield n I\nfield d D\n> c | n\n") + mistake,
                          "x.txt", {});
            ADD_FAILURE() << mistake;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("x.txt, řádek 6")) << mistake;
        }
    }
}

}  // namespace
}  // namespace dms
