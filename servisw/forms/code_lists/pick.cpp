/*
 * Each function opens its list form with the caller's input, runs it modally and hands back what
 * the form left in loReturn. They differ only in the form class given to pickFrom().
 */
#include "servisw/forms/code_lists/pick.h"

#include "servisw/forms/code_lists/catalogue/frmsklkat.h"
#include "servisw/forms/code_lists/frmmj.h"
#include "servisw/forms/code_lists/frmsklad_rs.h"
#include "servisw/forms/code_lists/frmucty.h"

namespace dms {
namespace {

template <class List, class Input>
PickResult pickFrom(Context& context, const Input& input) {
    const auto form = createForm<List>(context, input);
    // A form that was not created counts as no choice, just like an empty loReturn.
    if (!form)
        return std::nullopt;
    form->showModal();
    // The result is read after the modal run and leaves by value, since the form is destroyed on
    // return.
    return form->loReturn;
}

}  // namespace

PickResult pickAccount(Context& context, const AccountPick& input) {
    return pickFrom<frmucty>(context, input);
}

PickResult pickUnit(Context& context, const UnitPick& input) {
    return pickFrom<frmmj>(context, input);
}

PickResult pickMarketingCode(Context& context, const MarketingCodePick& input) {
    return pickFrom<frmsklkat>(context, input);
}

PickResult pickDiscountGroup(Context& context, const DiscountGroupPick& input) {
    return pickFrom<frmsklad_rs>(context, input);
}

}  // namespace dms
