/*
 * Checks how values become text and how typed text becomes values, under Czech and American
 * settings. Showing uses a picture and the formats together: the picture gives the places, the
 * formats give the separators and the order of dates. One test sends values through both
 * directions, and the last looks at what an input mask lets through.
 */
#include "platform/values/formats.h"

#include "tests/support/support.h"

namespace dms {
namespace {

using Type = Value::Type;

const Formats kCzech{.decimalPoint = u',', .currencySymbol = "Kč"};

TEST(Formats, NumberTextGivesUpDecimalsBeforeDigits) {
    // By default the width is 10 with no decimals. When room is short, decimals go first, since
    // 99.996 as 100.00 would need six places; then the zero before the point goes; stars are left
    // for whole digits that do not fit.
    EXPECT_EQ(numberText(-12.5_d), "       -13");
    EXPECT_EQ(numberText(99.996_d, 5, 2), "100.0");
    EXPECT_EQ(numberText(-0.25_d, 4, 2), "-.25");
    EXPECT_EQ(numberText(999.5_d, 3, 1), "***");
}

TEST(Formats, ShowsValuesByPicture) {
    // A comma or blank between the digits of a picture only marks a group; the character shown
    // comes from the formats. A number too long for its picture is shown whole, and the sign is
    // judged after rounding, so -0.001 shows 0,00.
    const std::tuple<Value, QString, QString> cases[] = {
        {1234.505_d, "999 999.99", "  1 234,51"},
        {-123, "999 999", "   -123"},
        {-0.001_d, "9.99", "0,00"},
        {0.5_d, ".99", ",50"},
        {60000, "999 999 km", " 60 000 km"},
        {5, "99 hod.", " 5 hod."},
        {1234, "999,999", "  1 234"},
        {-1234567.8_d, "999 999.99", "-1 234 567,80"},
        {123456, "999", "123456"},
        {-7, "@L 9999", "-007"},
        {0.001_d, "@Z 9.99", "    "},
        {12, "@B 9999", "12  "},
        {1500, "@$T 999 999.99 ", "1 500,00 Kč"},
        {0.1250_d, "", "0,125"},
        {2_d / 3, "", "0,67"},
        {"čep  ", "@!", "ČEP"},
        {"60200", "@R 999 99", "602 00"},
        {"abcd", "!XX", "Abc"},
        {QDate(), "", "  .  .    "},
        {QDateTime({2026, 1, 2}, {15, 4, 5}), "", "02.01.2026 15:04:05"},
        {Value(), "999", ".NULL."},
    };
    for (const auto& [value, picture, shown] : cases)
        EXPECT_EQ(displayText(value, picture, kCzech), shown) << picture.toStdString();
}

TEST(Formats, ReadsWhatUsersType) {
    const QDate day(2026, 2, 1);
    // An empty entry is a valid zero or empty date, while nullopt means that the text was refused.
    // Two-digit years are completed: 26 is read as 2026 and 99 as 1999.
    const std::tuple<QString, Type, std::optional<Value>> cases[] = {
        {"-1 234,5 Kč", Type::Number, -1234.5_d},
        {"1.5", Type::Number, 1.5_d},
        {" ", Type::Number, 0},
        {"1,2,3", Type::Number, std::nullopt},
        {"1. 2. 2026", Type::Date, day},
        {"010226", Type::Date, day},
        {"1.2.99", Type::Date, QDate(1999, 2, 1)},
        {"2026-02-01", Type::Date, day},
        {"  .  .    ", Type::Date, QDate()},
        {"29.2.2026", Type::Date, std::nullopt},
        {"1.2.202", Type::Date, std::nullopt},
        {"1.2.2026 7:30", Type::DateTime, QDateTime(day, {7, 30})},
        {"1.2.2026 24:00", Type::DateTime, std::nullopt},
    };
    for (const auto& [typed, type, value] : cases)
        EXPECT_EQ(parseValue(typed, type, kCzech), value) << typed.toStdString();
}

TEST(Formats, ReadsBackWhatItShows) {
    const Formats american{
        .dates = Formats::Dates::American, .century = false, .hours24 = false, .groupSeparator = u','};
    // On a 12-hour clock the first two times both read 12:05:09, so they come back right only if
    // the half of the day is shown and read as well.
    const Value values[] = {QDateTime({2026, 2, 1}, {0, 5, 9}),
                            QDateTime({2026, 2, 1}, {12, 5, 9}),
                            QDateTime(),
                            QDate(2026, 12, 3),
                            -1234.5_d,
                            true};
    for (const Formats& formats : {kCzech, american}) {
        for (const Value& value : values)
            EXPECT_EQ(parseValue(displayText(value, "999,999.99", formats), value.type(), formats), value);
    }
}

TEST(InputMask, AcceptsOnlyWhatFits) {
    // Fixed characters of a picture are filled in and stored, unless @R keeps them out of the
    // value: 12-34 is then stored as 1234.
    const std::tuple<QString, QString, std::optional<QString>> cases[] = {
        {"@!", "žár", "ŽÁR"},        {"!A9", "čb1  ", "Čb1"},    {"999", "1a", std::nullopt},
        {"XX", "abc", std::nullopt}, {"99-99", "1234", "12-34"}, {"@R 99-99", "12-34", "1234"}};
    for (const auto& [picture, typed, stored] : cases)
        EXPECT_EQ(InputMask(picture).acceptText(typed), stored) << picture.toStdString();

    // The leading @Z takes no room; the rest of the picture has 12 places.
    const InputMask amount("@Z 99 999.99 Kč");
    EXPECT_EQ(std::tuple(amount.width(), amount.wholeDigits(), amount.decimals()), std::tuple(12, 5, 2));
}

}  // namespace
}  // namespace dms
