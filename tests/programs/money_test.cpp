/*
 * Checks VAT, rounding and amounts in words, mostly as tables of inputs and expected decimals. The
 * VAT and OKRC tests need a workshop, because defaults come from the host's variables, its
 * configuration or an open settings table; the cmy_func tests work on bare values. Decimal
 * literals keep the expected sums exact, so results are compared for equality.
 */
#include "programs/general/cmy_func.h"
#include "programs/money/rounding.h"
#include "programs/money/vat.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

class Money : public testing::Test, public TestWorkshop {};

TEST_F(Money, VatUsesAFourDecimalCoefficient) {
    // With VAT included, the coefficient 21/121 is rounded to 0.1736 before use, so 1000 gives
    // 173.6 and not 173.55. Rounding up goes towards plus infinity, which turns -173.6 into -173.
    // On a base without VAT, 99.99 gives 20.9979, hence 21 upwards and 20.99 downwards at two
    // decimals.
    const std::tuple<Decimal, int, int, int, Decimal> cases[] = {
        {1000, bez_dph, dph_roundtype_not, 0, 210},   {1000, s_dph, dph_roundtype_top, 0, 174},
        {1000, s_dph, dph_roundtype_not, 0, 173.6_d}, {1000, s_dph, dph_roundtype_bot, 0, 173},
        {1000, s_dph, dph_roundtype_alg, 0, 174},     {-1000, s_dph, dph_roundtype_top, 0, -173},
        {99.99_d, bez_dph, dph_roundtype_top, 2, 21}, {99.99_d, bez_dph, dph_roundtype_bot, 2, 20.99_d},
        {1000, ne_dph, dph_roundtype_alg, 0, 0}};
    for (const auto& [base, calculation, rounding, decimals, vat] : cases)
        EXPECT_EQ(dph(context(), base, 21, calculation, rounding, decimals), vat);
}

TEST_F(Money, VatFallsBackOnTheHost) {
    // Rounding and decimals come from these defaults: 20.9979 is cut to 20.9. The ne_dph among
    // them does not make the VAT zero in this call.
    context().variables.goAp = VatDefaults{ne_dph, dph_roundtype_bot, 1};
    EXPECT_EQ(dph(context(), 99.99_d, 21), 20.9_d);
    context().variables.goAp.reset();
    EXPECT_EQ(errorNumberOf([&] { dph(context(), 100, 21); }), kNameNotFound);

    HostConfiguration& goQV = context().configuration();
    goQV.vat = {bez_dph, dph_roundtype_alg, 2};
    // On a base of 100 without VAT the tax equals the rate itself, so the result can be compared
    // with ats_dph directly.
    EXPECT_EQ(fdph(context(), 100, 1), goQV.ats_dph(1));
    goQV.vat.idph_tcal = ne_dph;  // too late: the calculator is made once
    EXPECT_EQ(fdph(context(), 100, 2), goQV.ats_dph(2));
    EXPECT_EQ(errorNumberOf([&] { fdph(context(), 100, 4); }), kInvalidArgument);
}

TEST_F(Money, RoundsByTheHostsSettings) {
    // OKRC finds its settings by this alias, so the cursor must stay open while amounts are
    // rounded; once it is closed the call fails with kAliasNotFound.
    Cursor& settings = session().createCursor("nastav", Structure::parse("y_ncdz N(1), y_ncds N(1)"));
    settings.insert();
    // Kind 3 rounds away from zero, 4 towards it and 1 to the nearest. Yet 12.341 upwards at two
    // decimals stays 12.34, and 12.996 downwards at none gives 13, which fits a first rounding to
    // two decimals.
    const std::tuple<int, int, Decimal, Decimal> cases[] = {
        {3, 1, 12.31_d, 12.4_d},   {3, 1, -12.31_d, -12.4_d}, {4, 1, 12.39_d, 12.3_d},
        {4, 1, -12.39_d, -12.3_d}, {3, 2, 12.341_d, 12.34_d}, {3, 3, 1.2345_d, 1.2345_d},
        {4, 0, 12.996_d, 13},      {1, 1, 12.35_d, 12.4_d}};
    for (const auto& [kind, decimals, amount, rounded] : cases) {
        settings.update({{"y_ncdz", kind}, {"y_ncds", decimals}});
        EXPECT_EQ(OKRC(session(), amount), rounded);
    }
    session().close("nastav");
    EXPECT_EQ(errorNumberOf([&] { OKRC(session(), 1); }), kAliasNotFound);
}

TEST(Amounts, RoundToTenthsHalvesAndWholes) {
    // Mode 2 goes to the nearest half, so 12.25 becomes 12.5 and 12.75 becomes 13. Mode 1 keeps
    // tenths and mode 3 whole numbers; a tie moves away from zero, as -1.25 to -1.3 shows.
    const std::tuple<Decimal, int, Decimal> cases[] = {
        {12.24_d, 2, 12},  {12.25_d, 2, 12.5_d}, {12.74_d, 2, 12.5_d}, {12.75_d, 2, 13},
        {-12.8_d, 2, -13}, {-0.24_d, 2, 0},      {-1.25_d, 1, -1.3_d}, {2.5_d, 3, 3}};
    for (const auto& [amount, mode, rounded] : cases)
        EXPECT_EQ(cmy_func::zaokr(amount, mode), rounded);
}

TEST(Amounts, AreSpelledInWords) {
    // The sign is dropped, as -21 shows. The noun's ending follows the number: 21 takes the
    // singular, while 11 and 214 take the plural used for many.
    const std::pair<Decimal, const char*> crowns[] = {{2, "dvěkoruny"},
                                                      {10, "desetkorun"},
                                                      {11, "jedenáctkorun"},
                                                      {-21, "dvacetjednakoruna"},
                                                      {214, "dvěstěčtrnáctkorun"},
                                                      {1010, "jedentisícdesetkorun"},
                                                      {12'000, "dvanácttisíckorun"},
                                                      {100'000, "jednostotisíckorun"},
                                                      {222'000, "dvěstadvacetdvatisícekorun"},
                                                      {1'000'000, "jedenmilionkorun"},
                                                      {2'005'001, "dvamilionypěttisícjednakoruna"},
                                                      {15'000'000, "patnáctmilionůkorun"}};
    for (const auto& [amount, words] : crowns)
        EXPECT_EQ(cmy_func::fslovy(amount), words);

    // Hellers are written with two digits after the slash, and zero crowns leave just the noun.
    // Rounding comes before the split, so 1.995 reads as two crowns and 00.
    const std::pair<Decimal, const char*> hellers[] = {{125.5_d, "jednostodvacetpětkorun/50 haleřů"},
                                                       {0.01_d, "korun/01 haleř"},
                                                       {0.11_d, "korun/11 haleřu"},
                                                       {0.12_d, "korun/12 haleřů"},
                                                       {0.23_d, "korun/23 haleře"},
                                                       {1.995_d, "dvěkoruny/00 haleřů"}};
    for (const auto& [amount, words] : hellers)
        EXPECT_EQ(cmy_func::fslovy(amount, true), words);
    EXPECT_EQ(errorNumberOf([] { cmy_func::fslovy(1'000'000'000); }), kNumericOverflow);
}

}  // namespace
}  // namespace dms
