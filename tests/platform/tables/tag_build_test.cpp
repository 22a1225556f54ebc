/*
 * Builds the same index in two ways, by inserting keys one at a time and by queueing them to be
 * sorted together at flush, and requires equal entries from both. TwoIndexes feeds both from one
 * set of keys, and entriesOf turns a tag's tree into a list that can be compared. TinyMemory
 * lowers the shared memory bounds, so it has to be in place before the indexes are filled. The
 * last test makes the same comparison on real tables, whose index files an outside program reads.
 */
#include <random>

#include "platform/tables/store/table_store.h"
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

using namespace tables;

/// Memory bounds so small that every build of more than a few dozen keys sorts in runs on the disk, and
/// that a cache holds a few leaves only.
class TinyMemory {
public:
    // The exchange installs the new bounds and keeps the old ones in one step. Each test declares
    // this object before its own indexes, so the old bounds return only after those are gone.
    explicit TinyMemory(size_t sorting = 2048, size_t leaves = 16 << 10)
        : kept_(std::exchange(indexMemory(), {.sorting = sorting, .leafCache = leaves})) {}
    ~TinyMemory() { indexMemory() = kept_; }

private:
    IndexMemory kept_;
};

using Entries = std::vector<std::pair<std::string, quint32>>;

Entries entriesOf(IndexFile& index, int tag, bool backwards = false) {
    Entries entries;
    // The walk must start outside all entries: the empty key with row 0 sorts first, and a key of
    // the greatest length filled with 0xFF sorts last.
    const std::string edge = backwards ? std::string(kLongestKey, '\xFF') : std::string();
    const Entry from{edge, backwards ? kNoPage : 0};
    for (TreeWalk walk(index.tree(tag), from, backwards); !walk.atEnd(); walk.advance())
        entries.emplace_back(walk.entry().key, walk.entry().row);
    // A backward walk gives the last entry first; turning the list round lets both directions be
    // compared with one expected list.
    if (backwards)
        std::ranges::reverse(entries);
    return entries;
}

/// One table's rows in memory, indexed twice: key by key, and by sorting the keys of all rows at once.
class TwoIndexes {
public:
    TwoIndexes(const TableDefinition& definition, const std::vector<int>& unique)
        : format_(definition, "t", false),
          header_(TableHeader::read(*memoryFile("t", format_.header))),
          layout_(header_, {}, definition.codePage, "t") {
        std::vector<TagKey> tags = format_.tags;
        for (const int tag : unique)
            tags[tag].keepOneRowPerKey();
        for (std::unique_ptr<File>& file : files_)
            IndexFile::format(*(file = memoryFile("t.cdx")), tags);
        byKey_.emplace(*files_[0], layout_, "t");
        whole_.emplace(*files_[1], layout_, "t");
    }

    const RowLayout& layout() const { return layout_; }
    IndexFile& byKey() { return *byKey_; }
    IndexFile& whole() { return *whole_; }
    File& wholeFile() { return *files_[1]; }

    RowKeys keysOf(int number, const RowImage& row) const {
        return byKey_->keysOf({layout_, memo_, number, row});
    }

    // Both indexes get the very same keys. The first takes them at once, as a change from no keys
    // to these; the second queues them, so its trees are complete only after flush().
    void add(int number, const RowImage& row) {
        const RowKeys keys = keysOf(number, row);
        byKey_->update(number, {}, keys);
        whole_->addLater(number, keys, row.isDeleted());
    }

private:
    TableFormat format_;
    TableHeader header_;
    RowLayout layout_;
    MemoFile memo_;
    std::unique_ptr<File> files_[2];
    std::optional<IndexFile> byKey_;
    std::optional<IndexFile> whole_;
};

TEST(TagBuild, SortsOnTheDiskToTheSameEntriesAsInsertsKeyByKey) {
    const TinyMemory tiny;
    const TableDefinition definition{Structure::parse("code C(16), stock I, qty N(7,2), day D"),
                                     {{"code", "code"},
                                      {"stockcode", "STR(stock)+UPPER(code)"},
                                      {"qty", "qty", "", true},
                                      {"day", "day", "stock > 2"},
                                      {"firststock", "stock"},
                                      {"id", "code+STR(stock)", "", false, true}}};
    const int kUniqueStock = 4;
    const int kRows = 3000;

    std::mt19937 random(7);
    const auto below = [&](int limit) { return int(random() % limit); };
    TwoIndexes indexes(definition, {kUniqueStock});
    const RowLayout& layout = indexes.layout();
    std::vector<RowImage> rows;
    for (int number = 1; number <= kRows; ++number) {
        RowImage row = layout.blank();
        // Few stocks, so that keys repeat; some fields stay blank.
        layout.set(row, 0, QString("čř%1 ab").arg(below(200)).left(below(8)) + "/" + QString::number(number));
        // Stocks run from -1 to 4, so negative keys are sorted too, and the tag that keeps one row
        // per key must end with 6 entries.
        layout.set(row, 1, below(6) - 1);
        if (below(4) > 0)
            layout.set(row, 2, Decimal::scaled(below(20'000) - 10'000, 2));
        if (below(3) > 0)
            layout.set(row, 3, QDate(2020, 1, 1).addDays(below(900)));
        row.setDeleted(below(5) == 0);
        indexes.add(number, row);
        rows.push_back(row);
    }
    indexes.byKey().flush();
    indexes.whole().flush();
    EXPECT_GT(indexes.wholeFile().size(), 50 * kPageSize);

    const auto expectSame = [&] {
        for (int tag = 0; tag < std::ssize(definition.tags); ++tag) {
            SCOPED_TRACE(definition.tags[tag].name.toStdString());
            const Entries expected = entriesOf(indexes.byKey(), tag);
            EXPECT_EQ(entriesOf(indexes.whole(), tag), expected);
            EXPECT_EQ(entriesOf(indexes.whole(), tag, true), expected);
        }
    };
    expectSame();
    EXPECT_EQ(entriesOf(indexes.whole(), kUniqueStock).size(), 6);

    // Read anew from the file through a cache of a few leaves, the built trees read as they were written and
    // take changes as those made key by key do.
    IndexFile reopened(indexes.wholeFile(), layout, "t");
    for (int tag = 0; tag < std::ssize(definition.tags); ++tag) {
        EXPECT_EQ(entriesOf(reopened, tag), entriesOf(indexes.byKey(), tag)) << tag;
        EXPECT_EQ(entriesOf(reopened, tag, true), entriesOf(indexes.byKey(), tag)) << tag;
    }
    // The new stock may equal the old one. It is part of several keys and of the day tag's
    // condition, so an update can move, add or drop an entry.
    for (int number = 1; number <= kRows; number += 3) {
        RowImage changed = rows[number - 1];
        layout.set(changed, 1, below(6) - 1);
        const RowKeys before = indexes.keysOf(number, rows[number - 1]);
        const RowKeys after = indexes.keysOf(number, changed);
        indexes.byKey().update(number, before, after);
        reopened.update(number, before, after);
    }
    reopened.flush();
    for (int tag = 0; tag < std::ssize(definition.tags); ++tag)
        EXPECT_EQ(entriesOf(reopened, tag, true), entriesOf(indexes.byKey(), tag)) << tag;
}

TEST(TagBuild, RefusesTwoLiveRowsWithOneKeyOfACandidateTag) {
    const TinyMemory tiny(256);
    const TableDefinition definition{Structure::parse("code C(6)"), {{"code", "code", "", false, true}}};
    for (const bool secondDeleted : {true, false}) {
        TwoIndexes indexes(definition, {});
        for (int number = 1; number <= 100; ++number) {
            RowImage row = indexes.layout().blank();
            // Row 100 repeats the key of row 50. Queueing it raises nothing; the clash shows at
            // flush(), and only when both rows are live, for a deleted row does not count against
            // a candidate tag.
            indexes.layout().set(row, 0, number == 100 ? "A50" : "A" + QString::number(number));
            row.setDeleted(number == 100 && secondDeleted);
            indexes.whole().addLater(number, indexes.keysOf(number, row), row.isDeleted());
        }
        EXPECT_EQ(errorNumberOf([&] { indexes.whole().flush(); }), secondDeleted ? 0 : kDuplicateKey);
    }
}

using BulkTags = TablesTest;

/// What an independent reader finds in each tag of the table.
QString dumpedTags(const QString& index) {
    QString dumped;
    for (const auto& [tag, type] : {std::pair{"CODE", "char"}, {"STOCKCODE", "char"}, {"QTY", "num"}})
        dumped += runProgram("index_dump", {"--type=" + QString(type), index, tag});
    return dumped;
}

TEST_F(BulkTags, LoadingAndReindexingGiveTheTagsThatInsertsDo) {
    const TinyMemory tiny(4096);
    const auto fill = [](Cursor& parts) {
        for (int row = 0; row < 2000; ++row) {
            // 7919 shares no factor with 1000, so 2000 rows give each code from K0 to K999 exactly
            // twice, in scattered order: rows 1 and 1001 both give K919.
            const Value values[] = {QString("K%1").arg(row * 7919 % 1000), row % 7,
                                    Decimal::scaled(row % 301 - 150, 1), ""};
            parts.insertRow(values);
            if (row % 9 == 0)
                parts.remove();
        }
    };
    fill(mine.createTable("keyed", partsDefinition()));
    {
        Cursor& bulk = mine.createTable("bulk", partsDefinition(), {.exclusive = true});
        Transaction transaction(mine, Transaction::Kind::Bulk);
        fill(bulk);
        transaction.commit();
    }
    const QString expected = dumpedTags(folder / "keyed.cdx");
    // Three tags with 2000 lines each: rows marked as removed keep their entries.
    EXPECT_EQ(expected.count('\n'), 6000);
    EXPECT_EQ(dumpedTags(folder / "bulk.cdx"), expected);

    Cursor& bulk = mine.cursor("bulk");
    // The table has a qty tag already; adding it again must give the same entries.
    bulk.addTag({"qty", "qty"});
    EXPECT_EQ(dumpedTags(folder / "bulk.cdx"), expected);
    EXPECT_EQ(faultsOfTablesIn(folder.path()), "");

    for (Cursor* parts : {&bulk, &mine.cursor("keyed")}) {
        parts->setOrder({"stockcode"});
        // STR pads the stock to ten places. In stock 3 neither K1 nor K10 occurs, so K100 is the
        // first match: row 1900 gives 1900 * 7919 % 1000 = 100 and 1900 % 7 = 3, and it is record
        // 1901.
        EXPECT_TRUE(parts->seek("         3K1", Seek::Prefix));
        EXPECT_EQ(parts->recordNumber(), 1901);
    }
    // Each code occurs twice, so a candidate tag on it is refused, and the failed attempt must
    // leave the old tags as they were.
    EXPECT_EQ(errorNumberOf([&] { bulk.addTag({.name = "code", .key = "code", .candidate = true}); }),
              kDuplicateKey);
    EXPECT_EQ(dumpedTags(folder / "bulk.cdx"), expected);
}

}  // namespace
}  // namespace dms
