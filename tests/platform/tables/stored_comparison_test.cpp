/*
 * Checks that a filter decided on the stored bytes of a row gives the same answer as evaluating
 * the expression on the decoded row. The first test builds row images in two code pages and
 * compares both answers for each filter, row by row. The second sets the same filters on a real
 * table, once as a plain function and once as a predicate made from the expression, and expects
 * the same record numbers. The byte path may decline a whole filter or a single row, but where it
 * answers it must be right.
 */
#include "platform/tables/format/stored_comparison.h"
#include "platform/tables/store/table_store.h"
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

using namespace tables;

// The order matters: imagesOf() addresses the columns by position, from 0 for `name` to 5 for
// `maybe`, and the texts in kRows follow it.
const char kFields[] = "name C(8), n N(7,2), i I, y Y, d D, maybe N(3) NULL";

/// name, n, i, y, d, maybe; an empty text leaves the field blank.
const std::vector<std::vector<QString>> kRows = {
    {"ABC", "5", "7", "1.5", "2024-01-01", "5"},
    {"abc", "-0.5", "-3", "-2", "2023-12-31", ""},
    {"ABCDEFGH", "", "0", "0", "", "1"},
    {"ABCD", "5.01", "1", "1.4999", "2024-02-29", ""},
    {"", "-12.25", "-1", "", "2024-01-02", ""},
    {"čeřáb", "4.99", "2", "", "", ""},
    {"ČEŘÁB", "0", "3", "", "", ""},
    {" ABC", "9999.99", "4", "", "", ""},
    {"ab c", "-0", "5", "", "", ""},
    {"Žluťák", "1.5E+01", "6", "", "", ""},  // a form that only the decoding path knows
    {"µ ABC", "5", "7", "", "", ""},         // its capital is no character of code page 1250
    {"őďß", "-5", "8", "", "", ""},
};

struct Case {
    const char* filter;
    bool onBytes;  ///< whether the bytes decide it, for all but the odd rows
};

// False marks a filter that gets no StoredComparison at all, either because the expression offers
// no field comparison or because the layout does not allow one on the bytes. The test checks this
// too, so a filter that changes sides makes it fail.
const Case kCases[] = {
    {R"(name = "ABC")", true},
    {R"(name = "abc")", true},
    {R"(name = "")", true},
    {R"(name = "ABCD")", true},
    {R"(name = "ABCDEFGHIJ")", true},
    {R"(name == "ABC")", true},
    {R"(name == "ABC     ")", true},
    {R"(name <> "ABC")", true},
    {R"(name < "B")", true},
    {R"(name >= "Ž")", true},
    {R"(name > "ABCDEFGHIJ")", true},
    {R"(UPPER(name) = "ČEŘ")", true},
    {R"(UPPER(name) == "ČEŘÁB   ")", true},
    {R"(UPPER(name) >= "Ő")", true},
    {R"(UPPER(name) <= "ABC")", true},
    {R"("ĚŘ" $ UPPER(name))", true},
    {R"("ŘÁB" $ UPPER(name))", true},
    {R"("C" $ name)", true},
    {R"("  " $ name)", true},
    {R"("" $ name)", true},
    {R"(UPPER(name) = "ΜX")", false},
    {R"(LOWER(name) = "abc")", false},
    {R"(n > 5)", true},
    {R"(n >= 5)", true},
    {R"(n = 0)", true},
    {R"(n < -0.4)", true},
    {R"(n <> 5.01)", true},
    {R"(n = -0.5)", true},
    {R"(n = 15)", true},
    {R"(i > 0)", true},
    {R"(i = -3)", true},
    {R"(y >= 1.5)", true},
    {R"(y < 0)", true},
    {R"(d >= {^2024-01-01})", true},
    {R"(d < {^2024-01-01})", true},
    {R"(d = {^2024-02-29})", true},
    {R"(d = {})", false},
    {R"(maybe = 5)", true},
    {R"(maybe <> 5)", true},
};

/// The rows of kRows in a table of that code page, with every other row deleted.
std::vector<RowImage> imagesOf(const RowLayout& layout) {
    std::vector<RowImage> images;
    for (const std::vector<QString>& values : kRows) {
        // Fields that are not set below keep the content of a blank row, and so an empty number is
        // stored as blanks and not as 0.
        RowImage row = layout.blank();
        layout.set(row, 0, values[0]);
        // The text with an exponent is put into the seven bytes of the N(7,2) column as it stands,
        // because set() takes a value and not its written form. "1.5E+01" fills them exactly and
        // means 15, which the filter n = 15 looks for.
        if (values[1].contains(u'E'))
            row.bytes.replace(layout.column(1).offset, 7, values[1].toLatin1().rightJustified(7));
        else if (!values[1].isEmpty())
            layout.set(row, 1, *Decimal::parse(values[1].toStdString()));
        layout.set(row, 2, values[2].toInt());
        if (!values[3].isEmpty())
            layout.set(row, 3, *Decimal::parse(values[3].toStdString()));
        if (!values[4].isEmpty())
            layout.set(row, 4, QDate::fromString(values[4], Qt::ISODate));
        // An empty text becomes a null here, unlike the blank left in the other columns, so the
        // filters on `maybe` meet real nulls.
        layout.set(row, 5, values[5].isEmpty() ? Value() : Value(values[5].toInt()));
        // The size is taken before the row is added: 0 leaves the first row undeleted, and 1 marks
        // the second as deleted.
        row.setDeleted(images.size() % 2 == 1);
        images.push_back(row);
    }
    return images;
}

TEST(StoredComparison, DecidesOnTheBytesAsTheExpressionDoes) {
    // The same texts become other bytes in each code page, so a comparison that held for one alone
    // would fail in the other.
    for (const CodePage codePage : {CodePage::Windows1250, CodePage::Dos852}) {
        const TableDefinition definition{Structure::parse(kFields), {}, codePage};
        const TableFormat format(definition, "t", false);
        const RowLayout layout(TableHeader::read(*memoryFile("t", format.header)), {}, codePage, "t");
        const MemoFile memo;
        const std::vector<RowImage> images = imagesOf(layout);
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.filter);
            const Expression expression(c.filter, {.row = layout.structure()});
            const std::optional<FieldComparison> comparison = expression.fieldComparison();
            const std::optional<StoredComparison> stored =
                comparison ? StoredComparison::of(*comparison, layout) : std::nullopt;
            ASSERT_EQ(stored.has_value(), c.onBytes);
            if (!stored)
                continue;
            // Counts the rows that the bytes decided. Without the minimum checked below, a
            // comparison that never gave an answer would pass.
            int decided = 0;
            for (size_t i = 0; i < images.size(); ++i) {
                const StoredRow row(layout, memo, int(i) + 1, images[i]);
                const Value value = expression.evaluate(row);
                // No value means that this row has to be decoded to be decided, and then there is
                // nothing to compare.
                if (const std::optional<bool> holds = stored->holds(images[i])) {
                    // A filter does not accept a null, so for a row with an empty `maybe` both
                    // maybe = 5 and maybe <> 5 have to come out false on the bytes.
                    EXPECT_EQ(*holds, !value.isNull() && value.logical()) << "row " << i + 1;
                    ++decided;
                }
            }
            EXPECT_GE(decided, 2);
        }
    }
}

using StoredFilter = TablesTest;

TEST_F(StoredFilter, AScanPassesTheRowsThatTheExpressionAccepts) {
    Cursor& table = mine.createTable("t", {Structure::parse(kFields)});
    for (const std::vector<QString>& values : kRows) {
        table.insert({{"name", values[0]}, {"i", values[2].toInt()}});
        // Every second row is deleted, so the two settings of hideDeleted give the scans different
        // rows to pass.
        if (table.recordNumber() % 2 == 0)
            table.remove();
    }
    for (const bool hideDeleted : {true, false}) {
        mine.settings().hideDeleted = hideDeleted;
        // The last filter joins two comparisons with OR, so predicateOf() is also tried on an
        // expression that is more than one comparison.
        for (const char* filter :
             {R"(UPPER(name) = "ČEŘ")", R"("ABC" $ UPPER(name))", "i >= 3", "i < 0 OR i > 7"}) {
            SCOPED_TRACE(filter);
            const Expression expression(filter, {.row = table.structure(), .rowAlias = "t"});
            // The plain function evaluates the expression for each row and so sets the standard.
            // Its result has to be taken before the second filter replaces it.
            table.setFilter([&](const Row& row) { return expression.evaluate(row).logical(); });
            const std::vector<RecordNumber> expected = table.recordNumbers();
            table.setFilter(table.predicateOf(expression));
            EXPECT_EQ(table.recordNumbers(), expected);
            // Two empty lists would be equal as well, so each filter must let at least one row
            // through.
            EXPECT_FALSE(expected.empty());
        }
    }
}

}  // namespace
}  // namespace dms
