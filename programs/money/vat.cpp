/*
 * Works out VAT with one shared formula, which needs a complete set of mode, rounding and
 * decimals. The free function fills what its caller left open from the host at each call. fdph()
 * instead makes a calculator on first use and keeps it in the context's variables, so later
 * changes of settings or rates do not reach it.
 */
#include "programs/money/vat.h"

namespace dms {
namespace {

constexpr int kCoefficientDecimals = 4;
constexpr int kCurrencyDecimals = 4;

// A base of 121 with VAT in it, at a rate of 21, has the coefficient 21 / 121, rounded to 0.1736,
// and so a VAT of 21.0056 before the last rounding.
Decimal vatAmount(const Decimal& base, const Decimal& rate, const VatDefaults& how) {
    const Decimal whole = how.idph_tcal == s_dph ? rate + 100 : 100;
    const Decimal vat = base.rounded(kCurrencyDecimals) * (rate / whole).rounded(kCoefficientDecimals);
    switch (how.idph_zaok) {
        case dph_roundtype_top:
            return vat.ceiling(how.idph_desm);
        case dph_roundtype_bot:
            return vat.floor(how.idph_desm);
        case dph_roundtype_alg:
            return vat.rounded(how.idph_desm);
        default:
            return vat;
    }
}

// Asked only for a value that is still open, so a call that gives valid modes and decimals works
// without `goAp`.
const VatDefaults& hostDefaults(const Context& context) {
    if (!context.variables.goAp)
        throw Error(kNameNotFound, context.text("1061514"), "goAp");
    return *context.variables.goAp;
}

}  // namespace

Decimal dph(const Context& context, const Decimal& base, const Decimal& rate, int calculation, int rounding,
            std::optional<int> decimals) {
    if (calculation == ne_dph)
        return 0;
    if (calculation != bez_dph && calculation != s_dph)
        calculation = hostDefaults(context).idph_tcal;
    if (rounding < dph_roundtype_top || rounding > dph_roundtype_alg)
        rounding = hostDefaults(context).idph_zaok;
    return vatAmount(base, rate,
                     {calculation, rounding, decimals ? *decimals : hostDefaults(context).idph_desm});
}

Decimal cdph::dph(const Decimal& base, int vatType) const {
    if (vatType < 1 || vatType > std::ssize(rates_))
        throw Error(kInvalidArgument, QString("Typ DPH %1 neexistuje.").arg(vatType));
    return settings_.idph_tcal == ne_dph ? 0 : vatAmount(base, rates_[vatType - 1], settings_);
}

Decimal fdph(Context& context, const Decimal& base, int vatType) {
    auto& calculator = context.variables.gocdph;
    if (!calculator) {
        const HostConfiguration& host = context.configuration();
        calculator =
            std::bind_front(&cdph::dph, cdph(host.vat, {host.ats_dph(1), host.ats_dph(2), host.ats_dph(3)}));
    }
    return calculator(base, vatType);
}

}  // namespace dms
