/*
 * Pins down text helpers through exact outputs: accents, code page, cipher, numbers, dates, a
 * value switch and bar codes. They depend on their arguments alone, so there is no workshop here,
 * and formats, today's date and bar code settings are passed in. Most tests walk a list of inputs
 * that includes the ones to be refused, which give an empty result or a numbered error.
 */
#include "programs/general/cmy_func.h"
#include "programs/texts/code_texts.h"
#include "programs/texts/date_texts.h"
#include "programs/texts/letters.h"
#include "programs/texts/number_texts.h"
#include "programs/workshop/bar_codes.h"
#include "tests/support/support.h"

namespace dms {
namespace {

TEST(Letters, OnlyTheOlderProcedureKeepsTheHookedN) {
    EXPECT_EQ(fdia("Žluťoučký kůň"), "Zlutoucky kuň");
    EXPECT_EQ(fdia("Žluťoučký kůň", 1), "Žluťoučký kůň");
    EXPECT_EQ(cmy_func::fdia("Žluťoučký kůň"), "Zlutoucky kun");
    // Handles capitals too but leaves ä alone, as that letter is not Czech.
    EXPECT_EQ(bezdiakr("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY, ä"),
              "PRILIS ZLUTOUCKY KUN UPEL DABELSKE ODY, ä");
    EXPECT_EQ(FPROPER("čESKÝ bROD"), "Český brod");
}

TEST(Letters, ConvertsCodePage895) {
    EXPECT_EQ(ccptokam("čřžŠ"), QByteArray("\x87\xA9\x91\x9B"));
    EXPECT_EQ(kamtoccp("\x87\xA9\x91\x9B"), "čřžŠ");
}

TEST(Cipher, KeepsItsOwnKeyStreamAndUndoesItself) {
    // Fixed bytes guard the key stream itself: a changed cipher could still undo its own work in
    // the round trip below, yet would no longer read texts enciphered earlier.
    EXPECT_EQ(encode(aRC4("Tajný text", "klíč")).toHex().toStdString(), "f265db472a848324fb6b");
    // At 840 characters the text runs past the 256 entries of an RC4 table, so the index has to
    // wrap.
    const QString longText = QString("Příliš žluťoučký kůň ").repeated(40);
    EXPECT_EQ(aRC4(aRC4(longText, "k"), "k"), longText);
    EXPECT_EQ(aRC4("", "k"), "");
    EXPECT_EQ(errorNumberOf([] { aRC4("text", ""); }), kInvalidArgument);
    EXPECT_EQ(errorNumberOf([] { aRC4("Ω", "k"); }), kInvalidArgument);
}

TEST(NumberTexts, RoundOrCutAndNeverShowStars) {
    // Roman numerals cover 1 to 12 and are empty for the 0 and 13 tried here. AlltStr and
    // StrXmlDes round 12.5 to 13, while StrXmlInt cuts -3.7 to -3.
    const std::pair<QString, const char*> cases[] = {
        {artori(0), ""},           {artori(4), "IV"},         {artori(12), "XII"},
        {artori(13), ""},          {AlltStr(12.5_d), "13"},   {AlltStr(-4), "-4"},
        {StrXmlInt(-3.7_d), "-3"}, {StrXmlDes(12.5_d), "13"}, {StrXmlDes(12.5_d, 2), "12.50"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    EXPECT_EQ(errorNumberOf([] { AlltStr(12'345'678'901); }), kNumericOverflow);
}

TEST(NumberTexts, AmountsReadBack) {
    const Formats czech{.decimalPoint = u',', .currencySymbol = "Kč"};
    EXPECT_EQ(ytoc(1234567.895_d, czech), "1 234 567,90 Kč");
    EXPECT_EQ(ytoc(-123, czech), "-123,00 Kč");
    EXPECT_EQ(ctoy("-1 234,50 Kč", czech), -1234.5_d);
    EXPECT_EQ(errorNumberOf([&] { ctoy("mnoho", czech); }), kInvalidArgument);
}

TEST(DateTexts, ReadsEnglishMonths) {
    // Months are English names or numbers, so a Czech abbreviation gives no date, nor does 31
    // April. A time after the date is ignored.
    const std::pair<const char*, QDate> cases[] = {
        {"1-Jan-2005", {2005, 1, 1}}, {"05-march-2021 10:00", {2021, 3, 5}},
        {"5-03-2021", {2021, 3, 5}},  {"05-Bre-2021", {}},
        {"31-Apr-2021", {}},          {"5-Mar", {}}};
    for (const auto& [text, date] : cases)
        EXPECT_EQ(date_conv(text, 1), date) << text;
}

TEST(DateTexts, ReadsTimesByPlaceAndWritesXml) {
    const QDate summer(2026, 7, 4);
    // The offset is written as +01:00 even for a day in July.
    EXPECT_EQ(DTtoXml(DTTOT(summer, "13:05:09")), "2026-07-04T13:05:09.000+01:00");
    // Hours, minutes and seconds are taken from fixed places. In "7:5" nothing stands where the
    // minutes belong, so they count as zero.
    EXPECT_EQ(DTTOT(summer, "7:5"), QDateTime(summer, QTime(7, 0)));
    EXPECT_FALSE(DTTOT(summer, "25:00:00").isValid());
    EXPECT_EQ(DtoXml(summer), "2026-07-04");
    EXPECT_EQ(DtoXml({}), "   0-00-00");
}

TEST(DateTexts, FindsTheBirthDate) {
    // Ten digits must divide by 11, and 50 added to the month marks a woman, so 8553 means March
    // 1985. Nine digits pass for 1940 but not for 1985. 8502300004 divides by 11 and fails on 30
    // February alone.
    const std::pair<const char*, QDate> cases[] = {{"8503150007", {1985, 3, 15}},
                                                   {"8553150001", {1985, 3, 15}},
                                                   {"400315123 ", {1940, 3, 15}},
                                                   {"0503150010", {2005, 3, 15}},
                                                   {"2612010005", {1926, 12, 1}},
                                                   {"8503150008", {}},
                                                   {"850315000", {}},
                                                   {"8502300004", {}},
                                                   {"850315/007", {}},
                                                   {"", {}}};
    // A fixed today keeps the century stable: 1 December 2026 would still lie ahead, so 2612010005
    // is read as 1926.
    for (const auto& [number, date] : cases)
        EXPECT_EQ(birthDate(number, QDate(2026, 3, 16)), date) << number;
}

TEST(ValueSwitch, TakesTheFirstEqualCase) {
    const std::vector<ValueCase> numbers{{1, "a"}, {2, "b"}, {2, "c"}, {Value(), "null"}};
    EXPECT_EQ(ccase(2, numbers), Value("b"));
    EXPECT_EQ(ccase(3, numbers), Value());
    EXPECT_EQ(ccase(3, numbers, "x"), Value("x"));
    EXPECT_EQ(ccase(Value(), numbers), Value("null"));
    // By default a case matches when the text begins with it; Exact demands the whole text.
    EXPECT_EQ(ccase("ABC", {{"AB", 1}}), Value(1));
    EXPECT_EQ(ccase("ABC", {{"AB", 1}}, 0, TextMatch::Exact), Value(0));
}

TEST(BarCodes, FollowTheWarehousesRules) {
    // Codes of at least 4 characters are brought to 8, with zeros in front or by cutting the end;
    // "123" is too short and stays as it is.
    const BarCodeSettings filled{.jwsklzp = 8, .jwsklzd = 4, .jwsklzo = 1, .jwsklzn = u'0'};
    // Without settings, the top row of a Czech keyboard is read as digits, three signs become
    // dashes and letters turn to capitals. Padding goes to the right unless jwsklzo is set, so "
    // 123" becomes "123XXX". Dashes already scanned are removed before new ones go in, and none is
    // added at the very end of a code.
    const std::tuple<BarCodeSettings, const char*, const char*> cases[] = {
        {{}, "+ěščřžýáíé=*/kv", "1234567890---KV"},
        {{.jwsklzz = "P"}, "p1234567890123456", "12345678901234 "},
        {{.jwsklzz = "P", .jwsklsp = true}, "P12 34", "1234"},
        {filled, "12345", "00012345"},
        {filled, "123", "123"},
        {filled, "1234567890", "12345678"},
        {{.jwsklzp = 6, .jwsklzn = u'X'}, " 123", "123XXX"},
        {{.jwsklzi = "-", .jwsklzi1 = 3}, "ABC12345", "ABC-12345"},
        {{.jwsklzi = "-", .jwsklzi1 = 3}, "ABC", "ABC"},
        {{.jwsklzi = "-", .jwsklzi1 = 3, .jwsklzi2 = 6, .jwsklzi3 = 7}, "A-BC12345", "ABC-12-34"},
        {{.jwsklzy = 1}, "yzý", "ZY7"}};
    for (const auto& [settings, scanned, code] : cases)
        EXPECT_EQ(PrevedCarKod(settings, scanned), code) << scanned;
}

}  // namespace
}  // namespace dms
