#pragma once

#include <array>

#include "platform/suite/context.h"

namespace dms {

/// What the base of a VAT amount is.
enum VatCalculation : int {
    bez_dph = 1,  ///< the net amount
    s_dph = 2,    ///< the amount with VAT in it
    ne_dph = 3,   ///< there is no VAT
};

enum VatRounding : int {
    dph_roundtype_top = 1,  ///< up
    dph_roundtype_not = 2,  ///< none
    dph_roundtype_bot = 3,  ///< down
    dph_roundtype_alg = 4,  ///< to the nearest, halves away from zero
};

/// The VAT on `base` at `rate` per cent, by a coefficient of four decimals as the tax documents on file have
/// it. A mode that is none of the above, and decimals that are left out, come from the host's `goAp`; a host
/// without it then gets kNameNotFound. Only a `ne_dph` of the caller's own gives 0: the host's counts as
/// `bez_dph`. A rounding mode of the host's that is none of the above does not round.
Decimal dph(const Context& context, const Decimal& base, const Decimal& rate, int calculation = 0,
            int rounding = 0, std::optional<int> decimals = {});

/// Works out VAT by type, with settings and rates that are fixed when it is made.
class cdph {
public:
    cdph(const VatDefaults& settings, const std::array<Decimal, 3>& rates)
        : settings_(settings), rates_(rates) {}

    /// Throws kInvalidArgument for a type other than 1, 2 or 3.
    Decimal dph(const Decimal& base, int vatType) const;

private:
    VatDefaults settings_;
    std::array<Decimal, 3> rates_;
};

/// The VAT of a type, by the settings and rates that `goQV` had at the first call.
Decimal fdph(Context& context, const Decimal& base, int vatType);

}  // namespace dms
