/*
 * Exercises a table cursor from moving, seeking and finding to refused changes, views, aliases and
 * database containers. Most tests build a small table of parts whose codes are entered out of
 * order, so record order and code order give different results. The session `theirs` opens the
 * same files when a test needs a second party to write or to stand in the way. Record numbers
 * follow the order of insertion, and many expectations rest on that and on where the cursor was
 * left by the step before.
 */
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

using CursorTest = TablesTest;

TEST_F(CursorTest, MovesInOrderPastHiddenRows) {
    Cursor& parts = createParts("B D A C E");
    parts.setOrder({"code"});
    ASSERT_TRUE(parts.seek("C"));
    parts.remove();
    parts.setFilter([](const Row& row) { return row.text("code") != "E"; });

    // C is deleted and E filtered out. The cursor still stands on the deleted C, and the next move
    // continues from its place in the order, to D.
    EXPECT_EQ(codes(parts), "A B D");
    EXPECT_THAT(parts.recordNumbers(), ElementsAre(3, 1, 2));
    EXPECT_TRUE(parts.next());
    EXPECT_EQ(parts.text("code"), "D");
    EXPECT_FALSE(parts.next());
    EXPECT_EQ(parts.text("code"), "");
    // From the end, two steps back pass D and reach B. A skip that runs out of rows stops on the
    // first one and returns false.
    EXPECT_TRUE(parts.skip(-2));
    EXPECT_EQ(parts.text("code"), "B");
    EXPECT_FALSE(parts.skip(-5));
    EXPECT_EQ(parts.text("code"), "A");
    // Going to a record by number ignores the filter: 5 is the hidden E. Record 6 does not exist.
    EXPECT_TRUE(parts.goTo(5));
    EXPECT_FALSE(parts.goTo(6));

    mine.settings().hideDeleted = false;
    parts.setOrder({"CODE", true});
    EXPECT_EQ(codes(parts), "D C B A");
    parts.setOrder({"", true});
    // Record numbers backwards: 4 3 2 1. The deleted C shows now, while E is still filtered out.
    EXPECT_EQ(codes(parts), "C A D B");
    EXPECT_EQ(errorNumberOf([&] { parts.setOrder({"none"}); }), kTagNotFound);
}

TEST_F(CursorTest, SeeksExactlyByPrefixOrNearest) {
    Cursor& parts = createParts("AB ABC B12 D");
    EXPECT_EQ(errorNumberOf([&] { parts.seek("A"); }), kNoOrder);
    // Trailing blanks of a key do not count, but a key longer than the eight letters of the field
    // must not be cut to fit: `AB      X` is not AB, and the nearest row after it is ABC. A failed
    // exact or prefix seek ends past the last row. Nearest returns false when it lands on another
    // key, and takes the next one in the direction of the order: for C that is D going up and B12
    // going down.
    const struct {
        bool descending;
        const char* key;
        Seek how;
        bool found;
        const char* landsOn;
    } cases[] = {
        {false, "ABC  ", Seek::Exact, true, "ABC"},   {false, "A", Seek::Exact, false, ""},
        {false, "B", Seek::Prefix, true, "B12"},      {false, "C", Seek::Prefix, false, ""},
        {false, "C", Seek::Nearest, false, "D"},      {false, "E", Seek::Nearest, false, ""},
        {false, "AB      X", Seek::Exact, false, ""}, {false, "AB      X", Seek::Nearest, false, "ABC"},
        {true, "AB", Seek::Prefix, true, "ABC"},      {true, "C", Seek::Nearest, false, "B12"},
    };
    for (const auto& c : cases) {
        parts.setOrder({"code", c.descending});
        EXPECT_EQ(parts.seek(c.key, c.how), c.found) << c.key;
        EXPECT_EQ(parts.text("code"), c.landsOn) << c.key;
    }
    // Naming a tag in the call seeks through it instead of the current order. The key must have
    // the type of the tag's expression.
    EXPECT_TRUE(parts.seek(10, Seek::Exact, "qty"));
    EXPECT_EQ(errorNumberOf([&] { parts.seek("10", Seek::Exact, "qty"); }), kTypeMismatch);
}

TEST_F(CursorTest, FindsThroughTheTagThatServesBest) {
    Cursor& parts = createParts("B A");
    parts.insert({{"code", "A"}, {"stock", 2}});
    parts.insert({{"code", "ABCDEFGH"}, {"stock", 2}, {"note", "x"}});
    int looked = 0;
    // The filter hides nothing and counts the rows that are looked at.
    parts.setFilter([&](const Row&) { return ++looked > 0; });

    EXPECT_TRUE(parts.find({{"code", "A"}, {"stock", 2}}));
    EXPECT_EQ(parts.recordNumber(), 3);
    // Code A alone matches records 2 and 3, and stock 2 alone matches 3 and 4. A single look means
    // that the search was narrowed by both fields before it read a row.
    EXPECT_EQ(looked, 1);
    EXPECT_THAT(parts.findAll({{"stock", 1}}), ElementsAre(2, 1));
    EXPECT_THAT(parts.findAll({{"qty", 0}}), ElementsAre(3, 4));
    EXPECT_THAT(parts.findAll({{"note", "x"}}), ElementsAre(4));
    // Values that the field cannot hold match nothing. They must not be cut to ABCDEFGH or rounded
    // to 10, and a number too large for the field is no error here, unlike in a write.
    EXPECT_THAT(parts.findAll({{"code", "ABCDEFGHI"}}), IsEmpty());
    EXPECT_THAT(parts.findAll({{"qty", 10.001_d}}), IsEmpty());
    EXPECT_FALSE(parts.find({{"qty", 123456789}}));
    EXPECT_TRUE(parts.atEnd());
}

TEST_F(CursorTest, ARefusedChangeChangesNothing) {
    TableDefinition definition = partsDefinition();
    definition.tags[0].candidate = true;
    Cursor& parts = mine.createTable("parts", definition);
    insertCodes(parts, "A B");

    // The code alone would be valid, but one bad field refuses the whole update, so X must not
    // appear.
    EXPECT_EQ(errorNumberOf([&] { parts.update({{"code", "X"}, {"qty", 100000}}); }), kNumericOverflow);
    EXPECT_EQ(errorNumberOf([&] { parts.set("qty", "1"); }), kTypeMismatch);
    EXPECT_EQ(errorNumberOf([&] { parts.set("qty", Value()); }), kNullNotAllowed);
    EXPECT_EQ(errorNumberOf([&] { parts.insert({{"colour", 1}}); }), kNameNotFound);
    EXPECT_EQ(errorNumberOf([&] { parts.set("code", "A"); }), kDuplicateKey);
    EXPECT_EQ(errorNumberOf([&] { theirs.open("parts", {.readOnly = true}).remove(); }), kReadOnly);
    EXPECT_EQ(parts.text("code"), "B");
    EXPECT_EQ(codes(parts), "A B");

    parts.remove();
    // A deleted row does not occupy its key, so a second B may be inserted. Recalling the first
    // would then make a duplicate.
    insertCodes(parts, "B");
    parts.goTo(2);
    EXPECT_EQ(errorNumberOf([&] { parts.recall(); }), kDuplicateKey);
    // There is no record 0, which leaves the cursor without a row to remove.
    parts.goTo(0);
    EXPECT_EQ(errorNumberOf([&] { parts.remove(); }), kEndOfFile);
}

TEST_F(CursorTest, SeesAndKeepsWhatOthersWrite) {
    Cursor& parts = createParts();
    Cursor& other = theirs.open("PARTS.DBF");
    ASSERT_FALSE(parts.find({{"code", "E"}}));
    parts.first();
    const quint64 revision = parts.revision();
    { KeepPosition keep(parts); }
    // Saving and restoring the position is not a change, so whoever compares revisions has nothing
    // to reload.
    EXPECT_EQ(parts.revision(), revision);

    other.set("note", "theirs");
    insertCodes(other, "E");
    EXPECT_NE(parts.revision(), revision);
    // Only `qty` is written, rounded from 1.005 to 1.01. Writing the whole row as this cursor last
    // read it would wipe out the other session's note.
    parts.set("qty", 1.005_d);
    EXPECT_EQ(other.rowAt(1)->record(),
              Record({{"code", "B"}, {"stock", 1}, {"qty", 1.01_d}, {"note", "theirs"}}));
    // The same search failed before the other session wrote E, so a miss must not be remembered.
    EXPECT_TRUE(parts.find({{"code", "E"}}));
}

TEST_F(CursorTest, AWalkSeesTheChangesThatItsVisitorMakes) {
    Cursor& parts = createParts();
    for (const char* tag : {"", "code"}) {
        parts.setOrder({tag});
        Decimal sum;
        parts.forEach([&](const Row& row) {
            sum += row.number("qty");
            // On each visit the visitor sets every quantity to 0 and moves the cursor about. The
            // walk must find its own way on and read each row when it gets there: only the first
            // row still adds its 10.
            for (const RecordNumber number : parts.recordNumbers()) {
                parts.goTo(number);
                parts.set("qty", 0);
            }
        });
        EXPECT_EQ(sum, 10);
        // The first round left every quantity at 0. Record 3 is A, the first by code, so it gets
        // its 10 back for the second round.
        parts.goTo(3);
        parts.set("qty", 10);
    }
}

TEST_F(CursorTest, ViewsAreFilledAnewAndKeepTheirOrder) {
    Cursor& parts = createParts();
    Cursor& view =
        mine.createView("view", Structure::parse("code C(8), a_name_of_many_letters I AUTOINC"),
                        [&](Cursor& target) { target.appendFrom(parts); }, {{"code", "code", "", true}});
    view.setOrder({"code"});
    view.setBuffering(Buffering::OptimisticTable);
    // Creating a view does not fill it; `requery` does.
    EXPECT_EQ(view.recordCount(), 0);
    view.requery();
    view.set("code", "Z");
    insertCodes(parts, "E");
    view.requery();

    // The second filling replaces the rows and drops the pending Z, but keeps the descending
    // order.
    EXPECT_EQ(codes(view), "E D C B A");
    EXPECT_THAT(view.changedRows(), IsEmpty());
    // The counter runs on over a refill: the first took 1 to 4, the second 5 to 9, and E was
    // appended last.
    EXPECT_EQ(view.integer("a_name_of_many_letters"), 9);
}

TEST_F(CursorTest, SessionsKeepAliasesAndWorkAreas) {
    createParts();
    Cursor& again = mine.open("parts", {.alias = "again", .order = "code"});
    EXPECT_EQ(again.workArea(), 2);
    // Two cursors on one table keep separate positions: `again` stands on A, the first by code,
    // and `parts` on B. The code is padded to eight letters.
    EXPECT_EQ(Expression("again.code + parts.code", mine.scope()).evaluate(), Value("A       B"));
    EXPECT_EQ(errorNumberOf([&] { mine.open("parts"); }), kAliasInUse);
    EXPECT_EQ(errorNumberOf([&] { mine.open("missing"); }), kFileNotFound);
    EXPECT_EQ(errorNumberOf([&] { theirs.open("parts", {.exclusive = true}); }), kAccessDenied);
    EXPECT_EQ(errorNumberOf([&] { theirs.createTable("parts", partsDefinition()); }), kAccessDenied);
    EXPECT_EQ(errorNumberOf([&] { removeTable(files, "parts"); }), kAccessDenied);

    copyTable(files, "parts", "copy");
    {
        OpenTables tables(mine);
        tables.use("parts");
        // Work area 2 belonged to `again`, which is closed to make room. At the end of the scope
        // `copy` is closed too, while `parts`, open before `tables` was made, stays.
        EXPECT_EQ(codes(tables.use("copy", {.order = "code", .workArea = 2})), "A B C D");
    }
    EXPECT_THAT(mine.cursors(), ElementsAre(&mine.cursor("Parts")));
    removeTable(files, "copy");
    EXPECT_THAT(files.files("."), ElementsAre("parts.cdx", "parts.dbf", "parts.fpt"));
}

TEST_F(CursorTest, ContainersGiveNamesCaptionsAndKeys) {
    std::vector<Field> fields =
        Structure::parse("document_line_id I, document_line_text C(10), serial I AUTOINC").fields();
    fields[0].defaultExpression = "NewId('line')";
    fields[1].caption = "Řádek";
    fields[1].comment = "Text řádku";
    const TableDefinition definition{Structure(fields), {{"text", "document_line_text"}}};
    mine.createDatabase("firm");
    mine.createTableIn("firm", "lines", {Structure::parse("old C(1)")});
    // The table has to be closed before it can be created anew under the same name. The container
    // then lists it once, with the new fields.
    mine.close("lines");
    mine.createTableIn("firm", "lines", definition);
    EXPECT_THAT(mine.tablesOf("firm.dbc"), ElementsAre("lines"));

    Cursor& lines = theirs.open("lines");
    EXPECT_EQ(lines.structure().fields(), definition.structure.fields());
    // The default calls a function that is not registered yet. Afterwards it returns the length of
    // its argument, so the id for `line` is 4.
    EXPECT_EQ(errorNumberOf([&] { lines.insert(); }), kNameNotFound);
    engine.registerFunction("NEWID",
                            [](DataSession&, std::span<const Value> name) { return name[0].text().size(); });
    lines.setBuffering(Buffering::OptimisticTable);
    lines.insert({{"document_line_text", "x"}});
    EXPECT_EQ(lines.record(), Record({{"document_line_id", 4}, {"document_line_text", "x"}, {"serial", 1}}));
    mine.cursor("lines").insert({{"document_line_id", 7}});
    // The buffered row took serial 1 as it was inserted, so the next row gets 2 although the first
    // is not committed.
    EXPECT_EQ(mine.cursor("lines").integer("serial"), 2);
    mine.closeDatabase("firm");
    EXPECT_FALSE(mine.isOpen("lines"));

    files.makeFolder("away");
    copyTable(files, "lines", "away\\lines");
    Cursor& away = mine.open("away\\lines");
    // Without the container the names have ten letters. Both long ones would be `document_l`, so
    // the second ends in a number instead. The uncommitted row is not in the copy.
    EXPECT_EQ(away.record(), Record({{"document_l", 7}, {"document_2", ""}, {"serial", 2}}));
    EXPECT_TRUE(away.isReadOnly());
}

TEST_F(CursorTest, ATableThatItsContainerDoesNotListTakesNoRowWithoutAKey) {
    std::vector<Field> fields = Structure::parse("id I").fields();
    fields[0].defaultExpression = "7";
    mine.createDatabase("firm");
    mine.createTableIn("firm", "listed", {Structure(fields)}).insert();
    mine.closeDatabase("firm");
    files.makeFolder("away");

    // The first copy lies beside the container without being listed in it; the second lies in a
    // folder that has none. Both can be read, but an insert that needs the default key is refused
    // and must leave the count at 1.
    for (const char* path : {"unlisted", "away\\orphan"}) {
        copyTable(files, "listed", path);
        Cursor& copy = mine.open(path);
        EXPECT_EQ(copy.integer("id"), 7) << path;
        EXPECT_EQ(errorNumberOf([&] { copy.insert(); }), kFileNotFound) << path;
        EXPECT_EQ(copy.recordCount(), 1) << path;
    }
}

}  // namespace
}  // namespace dms
