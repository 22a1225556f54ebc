#pragma once

#include "platform/suite/context.h"

// How another form lets the user pick a row of a warehouse code list. Each call shows the list modally, in a
// data session of its own, and the user may edit the list before choosing.
namespace dms {

/// What a list in pick mode gives back after OK or Storno.
struct PickedRow {
    enum Return { kCancelled = 0, kConfirmed = 1 };

    Record fields;           ///< of the current row; blank values when no row was current
    bool changerec = false;  ///< the user saved changes to the list
    Return lnReturn = kCancelled;
};

/// Nothing when the list did not open, was in maintenance mode, or was closed through its close box.
using PickResult = std::optional<PickedRow>;

struct AccountPick {
    int sklad_id = 0;  ///< 0 lists the accounts of all warehouses
    QString sucet;     ///< account number
    QString sanal;     ///< analytic part
};

struct UnitPick {
    QString sjedno;  ///< unit code; an empty one opens the list for maintenance
};

struct MarketingCodePick {
    QString smarkkod;  ///< a code of the current warehouse
};

struct DiscountGroupPick {
    int sklad_id = 0;
    QString rs;  ///< group code
};

/// `frmucty`: a row of `sucty`.
PickResult pickAccount(Context& context, const AccountPick& input);
/// `frmmj`: a row of `mjed`.
PickResult pickUnit(Context& context, const UnitPick& input);
/// `frmsklkat`: a row of `sklkat`.
PickResult pickMarketingCode(Context& context, const MarketingCodePick& input);
/// `frmsklad_rs`: a row of `sklad_rs`.
PickResult pickDiscountGroup(Context& context, const DiscountGroupPick& input);

}  // namespace dms
