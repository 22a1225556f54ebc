/*
 * Checks values, field lists, records and errors. Values must order as index keys do, and the
 * names of fields and record entries are matched without regard to case. Wrong use must raise an
 * error with a definite number, which most of the tests check beside the normal results.
 */
#include "platform/values/row.h"

#include "tests/support/support.h"

namespace dms {
namespace {

TEST(Value, OrdersAsAnIndexDoes) {
    // Text compares by the bytes of its code page as if padded with blanks: a tab sorts before the
    // end of a string and an exclamation mark after it, and š (9A) comes before č (E8). Null comes
    // first, and bytes count as unsigned.
    const std::vector<Value> ascending[] = {
        {Value(), "a\t", "a", "a!", "z", "š", "č"},
        {QDate(), QDate(1900, 1, 1), QDateTime({1900, 1, 1}, {0, 0, 1}), QDate(1900, 1, 2)},
        {Value(QByteArray("\x00\x7f", 2)), Value(QByteArray("\x00\x80", 2)), Value(QByteArray("\xff"))},
    };
    for (const auto& values : ascending) {
        for (size_t i = 1; i < values.size(); ++i)
            EXPECT_TRUE(compare(values[i - 1], values[i]) < 0 && compare(values[i], values[i - 1]) > 0)
                << values[i].debugText().toStdString();
    }
    EXPECT_TRUE(compare("a  ", "a") == 0);
    EXPECT_NE(Value(0), Value());
    EXPECT_EQ(errorNumberOf([] { compare(1, "1"); }), kTypeMismatch);
    EXPECT_EQ(errorNumberOf([] { Value("1").number(); }), kTypeMismatch);
}

TEST(Value, ReadsBackItsLogicalLiteral) {
    for (const bool logical : {true, false})
        EXPECT_EQ(readLogicalLiteral(logicalLiteral(logical)), Value(logical));
    EXPECT_EQ(readLogicalLiteral(".t."), Value(true));
    for (const char* other : {"T", ".T", " .T.", ".Y.", ""})
        EXPECT_FALSE(readLogicalLiteral(other)) << other;
}

TEST(Structure, ReadsAListOfFields) {
    const auto structure =
        Structure::parse("CZak C(10), cena n( 10, 2 ) NULL,\n id I AUTOINC, obraz M BINARY, k B(3)");
    const std::vector<Field> expected = {
        {.name = "czak", .type = FieldType::Character, .width = 10},
        {.name = "cena", .type = FieldType::Numeric, .width = 10, .decimals = 2, .nullable = true},
        {.name = "id", .type = FieldType::Integer, .width = 4, .autoIncrement = true},
        {.name = "obraz", .type = FieldType::Memo, .width = 4, .binary = true},
        {.name = "k", .type = FieldType::Double, .width = 8, .decimals = 3}};
    EXPECT_EQ(structure.fields(), expected);
    EXPECT_EQ(structure["cena"].picture(), "9999999.99");

    // Refused in turn: one name in two spellings, a missing width, a width of 256, no room for the
    // point, an unknown type and an unknown word.
    for (const char* list : {"a C(1), A L", "a C", "a C(256)", "a N(3,3)", "a X", "a I UNIQUE"})
        EXPECT_EQ(errorNumberOf([&] { Structure::parse(list); }), kInvalidArgument) << list;
}

TEST(Structure, FindsFieldsInAnySpelling) {
    // The first field takes index 0, so pole1 to pole199 sit at the index that their name carries,
    // and 200 is the first index past the end.
    std::vector<Field> fields{{.name = "číslo", .width = 1}};
    for (int i = 1; i < 200; ++i)
        fields.push_back({.name = QString("pole%1").arg(i), .width = 1});
    const Structure structure(fields);
    for (int i = 1; i < 200; ++i)
        EXPECT_EQ(structure.find(QString("POLE%1 ").arg(i)), i);
    EXPECT_EQ(structure.find("ČÍSLO"), 0);
    for (const FieldRef missing :
         {FieldRef("pole"), FieldRef("šíslo"), FieldRef(""), FieldRef(200), FieldRef(-1)})
        EXPECT_EQ(errorNumberOf([&] { structure.indexOf(missing); }), kNameNotFound);
    EXPECT_FALSE(Structure().has("a"));
}

TEST(Record, KeepsOneValuePerNameInOrder) {
    Record record{{"a", 1}, {"B", 2}, {"c", 3}};
    // The merge replaces the value of B where it stands and appends d, so the order is b, c, d
    // once A is gone.
    record.merge({{"b", "x  "}, {"d", 4}}).remove("A");
    EXPECT_EQ(record, (Record{{"b", "x"}, {"c", 3}, {"d", 4}}));
    EXPECT_EQ(record.text("b"), "x");
    EXPECT_EQ(errorNumberOf([&] { record.value("a"); }), kNameNotFound);
}

struct Ledger {
    static std::optional<std::pair<int, Error>> post(int) {
        // The error is made inside a lambda, in a function whose return type is full of brackets
        // and commas, yet the name found must be plain Ledger::post.
        return [] { return std::pair(0, Error(kAborted, "x")); }();
    }
};

TEST(Error, NamesItsProcedureAndWrapsOtherExceptions) {
    EXPECT_EQ(Ledger::post(0)->second.procedure(), "Ledger::post");
    try {
        throw std::runtime_error("cause");
    } catch (...) {
        // current() reads the exception being handled, so it is called inside the catch block.
        EXPECT_EQ(Error::current().number(), kOperationFailed);
        EXPECT_TRUE(Error::current().text().contains("cause"));
    }
}

}  // namespace
}  // namespace dms
