/*
 * Exercises the operations that rewrite a table as a whole: clearing, packing, adding tags,
 * restructuring and bulk transactions. The tests open their tables exclusively, except the one
 * that shows the refusal without it. Each then checks that the data has either changed completely
 * or stayed as it was, and most look for faults in the files at the end.
 */
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

using Rewriting = TablesTest;

TEST_F(Rewriting, NeedsTheTableToItself) {
    Cursor& parts = createParts();
    EXPECT_EQ(errorNumberOf([&] { parts.clear(); }), kNotExclusive);
    EXPECT_EQ(codes(parts), "B D A C");
}

TEST_F(Rewriting, PacksAndAddsTagsInFilesAndInMemory) {
    Cursor& memory = mine.createCursor("memory", partsDefinition().structure);
    insertCodes(memory, "B D A C");
    for (Cursor* parts : {&createParts("B D A C", {.exclusive = true}), &memory}) {
        // The cursor has no order yet, so this deletes B, the first row inserted, and marks D, the
        // next.
        parts->first();
        parts->remove();
        parts->next();
        parts->set("note", "stays");
        parts->addTag({"late", "code", "code > 'A '", true});
        parts->setOrder({"late"});
        // The inserted rows share one value of `stock`, so a candidate tag on it must be refused,
        // and no trace of the tag may remain.
        EXPECT_EQ(errorNumberOf([&] { parts->addTag({.name = "one", .key = "stock", .candidate = true}); }),
                  kDuplicateKey);
        EXPECT_FALSE(parts->hasTag("one"));
        parts->pack();

        // B went with the packing and the tag's filter leaves out A. The tag runs downwards, so D
        // comes before C.
        EXPECT_EQ(codes(*parts), "D C");
        EXPECT_EQ(parts->recordCount(), 3);
        // D moved up when B was removed, and the cursor must have followed it to its new place.
        EXPECT_EQ(parts->text("note"), "stays");
    }
    EXPECT_EQ(faultsOfTablesIn(folder.path()), "");
}

TEST_F(Rewriting, RestructuresOnlyWhenEveryValueSurvives) {
    mine.createDatabase("firm");
    Cursor& parts = mine.createTableIn("firm", "parts", partsDefinition(), {.exclusive = true});
    parts.insert({{"code", "ABCD"}, {"qty", 12.5_d}, {"note", "memo"}});
    // Each structure would spoil a value: "ABCD" needs four characters, 12.5 has a decimal place
    // and takes four characters with its point, a number is no date, and "memo" does not fit into
    // two.
    for (const char* fields : {"code C(3)", "qty N(8,0)", "qty N(3,1)", "qty D", "note C(2)"}) {
        EXPECT_NE(errorNumberOf([&] { parts.restructure({Structure::parse(fields)}); }), 0) << fields;
        EXPECT_EQ(parts.record(),
                  Record({{"code", "ABCD"}, {"stock", 0}, {"qty", 12.5_d}, {"note", "memo"}}));
    }

    // Here everything that is kept fits: "memo" fills C(4) exactly, 12.5 goes into a currency
    // field, and the 0 in `stock` becomes an empty date. The new key is numbered from 1.
    parts.restructure(
        {Structure::parse("a_brand_new_key I AUTOINC, note C(4), qty Y, stock D"), {{"qty", "qty"}}});
    // The table was opened exclusively, so it has to be closed before the other session can open
    // it.
    mine.close("parts");
    EXPECT_EQ(theirs.open("parts", {.order = "qty"}).record(),
              Record({{"a_brand_new_key", 1}, {"note", "memo"}, {"qty", 12.5_d}, {"stock", QDate()}}));
    // The note is now a plain character field, so no memo file may be left.
    EXPECT_THAT(files.files(".", "parts*"), ElementsAre("parts.cdx", "parts.dbf"));
    EXPECT_EQ(faultsOfTablesIn(folder.path()), "");
}

TEST_F(Rewriting, ABulkTransactionUndoesEvenClear) {
    Cursor& parts = createParts("B A", {.order = "code", .exclusive = true});
    // The first pass ends without a commit, and the check at the head of the second finds the two
    // old rows again.
    for (const bool commit : {false, true}) {
        EXPECT_EQ(codes(parts), "A B");
        Transaction transaction(mine, Transaction::Kind::Bulk);
        parts.clear();
        for (int i = 0; i < 60'000; ++i) {
            // 7 and 50,000 have no common factor, so the first 50,000 codes all differ and the
            // last 10,000 repeat earlier ones. That gives 50,000 rows, of which 10,000 have qty 2.
            const QString code = QString::number(i * 7 % 50'000);
            if (parts.find({{"code", code}}))
                parts.set("qty", 2);
            else
                parts.insert({{"code", code}, {"note", code}});
        }
        if (commit)
            transaction.commit();
    }
    EXPECT_EQ(parts.recordCount(), 50'000);
    EXPECT_EQ(parts.findAll({{"qty", 2}}).size(), 10'000u);
    EXPECT_EQ(faultsOfTablesIn(folder.path()), "");
}

TEST_F(Rewriting, ABulkTransactionCannotKeepHalfOfItsWork) {
    Cursor& parts = createParts("A", {.exclusive = true});
    Transaction bulk(mine, Transaction::Kind::Bulk);
    insertCodes(parts, "B");
    {
        // The inner transaction ends without a commit, so part of the bulk work is given up. The
        // outer commit must then fail, and B goes as well as C.
        Transaction inner(mine);
        insertCodes(parts, "C");
    }
    EXPECT_EQ(errorNumberOf([&] { bulk.commit(); }), kOperationFailed);
    EXPECT_EQ(codes(parts), "A");
}

}  // namespace
}  // namespace dms
