/*
 * Damages the files of one table, in chosen places or at random, and checks that the engine
 * answers with an error and then leaves the files as they were. The constructor builds the table
 * and keeps its files in `whole`; damage() writes them all out again with one of them changed, so
 * that no case builds on the one before. use() reads through several orders and then updates a
 * row, while the tests compare content() from before and after it. The offsets are those of the
 * dbf, fpt and cdx formats.
 */
#include <QtEndian>
#include <random>

#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

// The tag CODE has its header in the fourth page of 512 bytes (3 * 512). The first word there is
// the offset of the tag's root page.
constexpr int kFirstTagHeader = 1536;

// The offset need not be aligned, but nothing checks it: four bytes must follow it within the
// array.
quint32 wordAt(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

void putWord(QByteArray& bytes, qsizetype offset, quint32 word) {
    qToLittleEndian(word, bytes.data() + offset);
}

/// The first leaf of the tag CODE, whose root is a branch of keys of eight bytes.
quint32 firstLeaf(const QByteArray& index) {
    // The address of the root is little-endian, but the pointers inside a branch are big-endian,
    // so the word read by wordAt() is converted once more. A branch starts with 12 bytes of
    // header, then come the first key (8) and its row number (4), which puts the address of the
    // first child at root + 24.
    return qFromBigEndian(wordAt(index, wordAt(index, kFirstTagHeader) + 12 + 8 + 4));
}

class Damage : public TablesTest {
protected:
    Damage() {
        Cursor& parts = mine.createTable("parts", partsDefinition());
        // As text, multiples of 7919 do not sort in the order of the rows. The number of rows
        // matters too: firstLeaf() needs an index so large that its root is a branch.
        for (int i = 0; i < 300; ++i)
            parts.insert({{"code", QString::number(i * 7919)}, {"qty", i}, {"note", "memo"}});
        mine.close("parts");
        whole = content();
    }

    QMap<QString, QByteArray> content() {
        QMap<QString, QByteArray> all;
        for (const QString& name : files.files("."))
            all[name] = files.readAll(name);
        return all;
    }

    void damage(const QString& name, const std::function<void(QByteArray&)>& change) {
        // A copy is changed, so `whole` stays intact for the next case. All files are written, not
        // just the damaged one, because an earlier use() that met no error has changed the table.
        QMap<QString, QByteArray> all = whole;
        change(all[name]);
        for (const QString& file : all.keys())
            files.open(file, {.write = true, .creation = FileMode::Creation::Always})->write(0, all[file]);
    }

    /// Reads all that can be read, and then writes.
    std::optional<Error> use() {
        try {
            DataSession session(engine);
            Cursor& parts = session.open("parts");
            // The natural order comes first, then the tags. record() fetches whole rows with their
            // memos, so damage in any of the three files has a chance to show before the write
            // below.
            for (const Order& order : {Order{}, {"code"}, {"code", true}, {"qty"}}) {
                parts.setOrder(order);
                parts.forEach([](const Row& row) { row.record(); });
                parts.recordNumbers();
            }
            // Reached only if the reading raised no error. The update changes an indexed field and
            // a memo, so it concerns the rows, the index and the memo file.
            parts.first();
            parts.update({{"code", "changed"}, {"note", "changed"}});
        } catch (const Error& error) {
            return error;
        }
        return std::nullopt;
    }

    QMap<QString, QByteArray> whole;
};

TEST_F(Damage, IsReportedWithTheFileAndChangesNothing) {
    // The low half of the word at 8 is the length of the header, and so the start of the first
    // row; the high half is the length of a row. Within a row the deletion flag, `code` (8) and
    // `stock` (4) take bytes 0 to 12, so `qty` begins at 13 and firstRow + 15 lies inside it.
    const int firstRow = wordAt(whole["parts.dbf"], 8) & 0xFFFF;
    const struct {
        const char* what;
        const char* file;
        int error;
        std::function<void(QByteArray&)> change;
    } cases[] = {
        {"empty", "parts.dbf", kNotATable, [](QByteArray& b) { b.clear(); }},
        {"other kind of file", "parts.dbf", kNotATable, [](QByteArray& b) { b.fill('x'); }},
        {"other kind of file, with a writer's mark by chance", "parts.dbf", kNotATable,
         [](QByteArray& b) { b.fill(0)[16] = '\xA5'; }},
        {"cut in the header", "parts.dbf", kTableDamaged, [](QByteArray& b) { b.truncate(70); }},
        {"cut in the rows", "parts.dbf", kTableDamaged, [](QByteArray& b) { b.chop(5); }},
        {"row count", "parts.dbf", kTableDamaged, [](QByteArray& b) { putWord(b, 4, 0xFFFFFFFF); }},
        {"row length", "parts.dbf", kTableDamaged, [](QByteArray& b) { b[10] = 3; }},
        {"field type", "parts.dbf", kTableDamaged, [](QByteArray& b) { b[32 + 11] = '?'; }},
        {"number", "parts.dbf", kTableDamaged, [&](QByteArray& b) { b[firstRow + 15] = 'x'; }},
        {"memo cut", "parts.fpt", kMemoDamaged, [](QByteArray& b) { b.chop(500); }},
        {"block size", "parts.fpt", kMemoDamaged, [](QByteArray& b) { b[7] = 0; }},
        {"memo length", "parts.fpt", kMemoDamaged, [](QByteArray& b) { putWord(b, 516, 0xFFFFFFFF); }},
        {"index empty", "parts.cdx", kIndexDamaged, [](QByteArray& b) { b.clear(); }},
        {"index cut", "parts.cdx", kIndexDamaged, [](QByteArray& b) { b.truncate(8192); }},
        {"key length", "parts.cdx", kIndexDamaged, [](QByteArray& b) { b[kFirstTagHeader + 13] = 9; }},
        {"root outside", "parts.cdx", kIndexDamaged,
         [](QByteArray& b) { putWord(b, kFirstTagHeader, 1 << 30); }},
        {"key count", "parts.cdx", kIndexDamaged, [](QByteArray& b) { b[firstLeaf(b) + 3] = 9; }},
        {"leaves in a loop", "parts.cdx", kIndexDamaged,
         [](QByteArray& b) { putWord(b, firstLeaf(b) + 8, firstLeaf(b)); }},
        {"branches in a loop", "parts.cdx", kIndexDamaged,
         [](QByteArray& b) {
             // The first child pointer of the root, at 12 + 8 + 4 = 24, now leads back to the root
             // itself, so a descent that trusts it would never reach a leaf.
             putWord(b, wordAt(b, kFirstTagHeader) + 24, qToBigEndian(wordAt(b, kFirstTagHeader)));
         }},
        {"row outside", "parts.cdx", kIndexDamaged, [](QByteArray& b) { b[firstLeaf(b) + 25] = 0x70; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        damage(c.file, c.change);
        // Taken after the damage, since it is the damaged state that use() must leave alone.
        const auto damaged = content();
        const std::optional<Error> error = use();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), c.error) << error->what();
        EXPECT_THAT(error->text().toStdString(), testing::HasSubstr(c.file));
        EXPECT_TRUE(content() == damaged);
    }
}

TEST_F(Damage, AMissingIndexFileAndATableTooWideToMakeAreNamed) {
    // The rows can still be read in their natural order; the error arises when use() asks for the
    // tag `code`.
    files.remove("parts.cdx");
    const std::optional<Error> missing = use();
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->number(), kTagNotFound);
    EXPECT_THAT(missing->text().toStdString(), testing::HasSubstr("chybí soubor indexů"));
    EXPECT_THAT(missing->subject().toStdString(), testing::EndsWith("parts.cdx"));

    QStringList fields;
    for (int i = 0; i < 300; ++i)
        fields << QString("pole%1 C(254)").arg(i);
    // One row would take 1 + 300 * 254 = 76201 bytes, while the two bytes for the row length in
    // the header end at 65535.
    EXPECT_THAT([&] { mine.createTable("siroka", {Structure::parse(fields.join(", "))}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Tabulku siroka nelze vytvořit.")));
    EXPECT_FALSE(files.isFile("siroka.dbf"));
}

TEST_F(Damage, RandomBytesNeitherCrashNorHang) {
    // The fixed seed gives the same damage in each run, so the round number in a failure is enough
    // to repeat it.
    std::mt19937 random(7);
    for (int round = 0; round < 600; ++round) {
        const QString name = whole.keys()[round % 3];
        damage(name, [&](QByteArray& bytes) {
            // Headers and the starts of pages are where the lengths and pointers are.
            for (int i = 0; i < 3; ++i) {
                // In the index a random page is chosen and one of its first 40 bytes is hit. Page
                // 0, which is also used for the other two files, is hit within its first 600
                // bytes.
                const qsizetype page = name.endsWith("cdx") ? random() % (bytes.size() / 512) * 512 : 0;
                bytes[page + random() % (page ? 40 : 600)] = char(random());
            }
        });
        const auto damaged = content();
        // Random damage may go unnoticed, such as one digit turned into another. Then use()
        // succeeds and has written, so the files are compared only after an error.
        if (const std::optional<Error> error = use()) {
            EXPECT_TRUE(content() == damaged) << round << ": " << error->what();
        }
    }
}

}  // namespace
}  // namespace dms
