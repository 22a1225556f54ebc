/*
 * Applies random inserts, updates, deletions and recalls to a table and to a plain vector, then
 * demands the same rows from both in every order. The vector `rows` and the record numbers in
 * `numbers` run in parallel, so an index into one is valid for the other. work() makes the changes
 * and compares afterwards, and withoutEffect() wraps changes that are to be undone and restores
 * the vector itself. The tests run this through buffers, nested transactions, a cursor in memory
 * and trees whose keys are all replaced. The generator has a fixed seed, so a failure repeats.
 */
#include <random>

#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

// A deleted row stays in the model, because a later step may recall it and because its index must
// go on matching the one in `numbers`.
struct ModelRow {
    QString code;
    int number;
    QString note;
    bool deleted = false;
};

/// Random work on a table and on a vector, which must then agree in every order.
class Model : public TablesTest {
protected:
    static TableDefinition definition() {
        // The long key leaves room for few entries a page, so that its tree grows deep.
        return {Structure::parse("code C(90), number I, note M"),
                {{"code", "code"}, {"number", "number"}, {"positive", "BINTOC(number)+code", "number > 0"}}};
    }

    // The limit must be above zero, which is why changeSomething() inserts into an empty model
    // before it asks for an index.
    int below(int limit) { return int(random() % limit); }

    // A run of 0, 40 or 80 equal letters is followed by a number from 0 to 39, so a code has at
    // most 82 characters and fits C(90). The codes without letters have just 40 values, which
    // makes duplicates common.
    QString randomCode() {
        const int kind = below(3);
        return QString(kind * 40, QChar(u'a' + below(kind == 0 ? 1 : 26))) + QString::number(below(40));
    }

    void changeSomething(Cursor& table) {
        // Of ten draws, 0 to 3 insert, 4 to 6 change the code, 7 and 8 change number and note, and
        // 9 deletes or recalls. An empty model always inserts.
        const int action = rows.empty() ? 0 : below(10);
        if (action < 4) {
            // Numbers run from -20 to 39, so rows keep moving in and out of the "positive" tag,
            // which takes only those above 0.
            rows.push_back({randomCode(), below(60) - 20, QString(below(100), u'n')});
            table.insert(
                {{"code", rows.back().code}, {"number", rows.back().number}, {"note", rows.back().note}});
            numbers.push_back(table.recordNumber());
            return;
        }
        const int index = below(rows.size());
        ModelRow& row = rows[index];
        ASSERT_TRUE(table.goTo(numbers[index]));
        if (action < 7)
            table.set("code", row.code = randomCode());
        else if (action < 9)
            table.update({{"number", row.number = below(60) - 20}, {"note", row.note = randomCode()}});
        else
            (row.deleted = !row.deleted) ? table.remove() : table.recall();
    }

    static QString describe(const QString& code, qint64 number, const QString& note) {
        return QString("%1/%2/%3").arg(code).arg(number).arg(note);
    }

    static QString describe(const Row& row) {
        return describe(row.text("code"), row.integer("number"), row.text("note"));
    }

    QStringList expected(const QString& tag) const {
        std::vector<ModelRow> sorted = rows;
        std::erase_if(sorted, [&](const ModelRow& row) {
            return row.deleted || (tag == "positive" && row.number <= 0);
        });
        // The stable sort leaves rows with equal keys in the order of insertion. For the empty tag
        // all keys are equal, so the rows stay as they were inserted.
        std::ranges::stable_sort(sorted, {}, [&](const ModelRow& row) {
            return std::pair(tag == "number" || tag == "positive" ? row.number : 0,
                             tag == "code" || tag == "positive" ? row.code : QString());
        });
        QStringList lines;
        for (const ModelRow& row : sorted)
            lines << describe(row.code, row.number, row.note);
        return lines;
    }

    // Each order is read in three ways: by forEach(), from the last row back, and through the list
    // of record numbers. An error in just one of them is then seen.
    void compare(Cursor& table) {
        for (const char* tag : {"", "code", "number", "positive"}) {
            table.setOrder({tag});
            QStringList forwards, backwards, listed;
            table.forEach([&](const Row& row) { forwards << describe(row); });
            for (bool more = table.last(); more; more = table.previous())
                backwards.prepend(describe(table));
            for (const RecordNumber number : table.recordNumbers())
                listed << describe(*table.rowAt(number));
            const QStringList wanted = expected(tag);
            ASSERT_TRUE(forwards == wanted && backwards == wanted && listed == wanted) << "order " << tag;
        }
        // The code is drawn afresh, so the search may have to find none, one or several rows;
        // deleted ones do not count.
        const QString code = randomCode();
        ASSERT_EQ(std::ssize(table.findAll({{"code", code}})),
                  std::ranges::count_if(
                      rows, [&](const ModelRow& row) { return !row.deleted && row.code == code; }));
    }

    void work(Cursor& table, int changes) {
        for (int i = 0; i < changes; ++i)
            changeSomething(table);
        compare(table);
    }

    /// Does `undone` and then puts the model back, as the table must have been.
    void withoutEffect(Cursor& table, const std::function<void()>& undone) {
        // The record numbers are saved with the rows, since the undone work may have appended to
        // both vectors.
        const auto before = std::pair(rows, numbers);
        undone();
        std::tie(rows, numbers) = before;
        compare(table);
    }

    std::mt19937 random{2026};
    std::vector<ModelRow> rows;
    std::vector<RecordNumber> numbers;  ///< as insert() gave them, provisional ones too
};

TEST_F(Model, ASharedTableAgreesThroughBuffersAndTransactions) {
    Cursor& table = mine.createTable("model", definition());
    Cursor& other = theirs.open("model");
    // A failed ASSERT leaves only the function it stands in, so the loop has to check for failure
    // itself.
    for (int round = 0; round < 4 && !HasFailure(); ++round) {
        work(table, 1000);
        Transaction transaction(mine);
        work(table, 200);
        table.setBuffering(Buffering::OptimisticTable);
        withoutEffect(table, [&] {
            work(table, 100);
            table.revert(Rows::All);
        });
        work(table, 200);
        // The 200 buffered changes made just before are written inside `inner`, which is then
        // rolled back. The model still expects them, so the rollback must return them to the
        // buffer and not lose them.
        withoutEffect(table, [&] {
            Transaction inner(mine);
            table.commit(Rows::All);
            work(table, 100);
        });
        transaction.commit();
        work(table, 100);
        // The last 100 changes are still in the buffer here; they are committed before buffering
        // is turned off, and only then can the other session agree with the model.
        table.commit(Rows::All);
        table.setBuffering(Buffering::None);
        compare(other);
    }
    EXPECT_EQ(faultsOfTablesIn(folder.path()), "");
}

TEST_F(Model, ACursorInMemoryAgrees) {
    work(mine.createCursor("model", definition().structure, definition().tags), 20'000);
}

TEST_F(Model, PagesThatLoseAllTheirKeysLeaveTheTree) {
    Cursor& table = mine.createTable("model", definition());
    work(table, 1500);
    // Setting every number to 0 empties the "positive" tag, and 50 then puts every row that is not
    // deleted back into it. The codes are redrawn too, so all the trees lose their old keys.
    for (const int number : {0, 50}) {
        for (size_t i = 0; i < rows.size(); ++i) {
            table.goTo(numbers[i]);
            table.update({{"number", rows[i].number = number}, {"code", rows[i].code = randomCode()}});
        }
        compare(theirs.isOpen("model") ? theirs.cursor("model") : theirs.open("model"));
        EXPECT_EQ(faultsOfTablesIn(folder.path()), "");
    }
}

}  // namespace
}  // namespace dms
