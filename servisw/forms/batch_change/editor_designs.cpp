/*
 * Describes the editors of a batch change as one table, which is built once and shared by all
 * rows. The small functions above it fill what their kind of editor needs and leave the rest at
 * the defaults. Because the table outlives any one warehouse, it holds language keys and a
 * `usable` condition, which are resolved later against a context.
 */
#include "servisw/forms/batch_change/editor_designs.h"

namespace dms {
namespace {

using Kind = EditorDesign::Kind;
using Usable = EditorDesign::Usable;
using Member = EditorDesign::Member;
using Pick = EditorDesign::Pick;

constexpr EditorText kPickTip{"10631995"};

// Leaves `key` null, which makes EditorText::in() return this text instead of looking one up.
EditorText fixed(const char* text) {
    return {.fixed = text};
}

// `field` names the stock card field whose values cntaction_akce::fillValueLists() offers.
EditorDesign text(int number, const Member& list, const char* field) {
    return {.number = number, .kind = Kind::Text, .members = {list}, .field = field};
}

EditorDesign boxes(int number, std::vector<Member> members, const Pick& pick) {
    return {number, Kind::Boxes, std::move(members), pick};
}

// The boxes count only in the mode kEnteredCode; the other mode takes the code from a price list,
// hence the `true`.
EditorDesign code(int number, const Member& box, const Pick& pick) {
    return {number, Kind::Boxes, {box}, pick, ModeSet::Code, true};
}

EditorDesign price(int number, ModeSet modes, bool priceList = true, Usable usable = Usable::Always) {
    return {.number = number, .kind = Kind::Price, .modes = modes, .priceList = priceList, .usable = usable};
}

EditorDesign flag(int number, const char* name, const char* caption, Usable usable = Usable::Always) {
    return {.number = number, .kind = Kind::Flag, .members = {{name, "", fixed(caption)}}, .usable = usable};
}

}  // namespace

// For the importer's flag, having a caption is the condition: make 31 has one and can use the
// editor, make 5 has none and cannot.
bool EditorDesign::isUsable(const Context& context) const {
    if (usable == Usable::InTypedWarehouse)
        return context.warehouse().skl_typ != 0;
    return usable == Usable::Always || importerFlagCaption(context);
}

std::span<const EditorDesign> editorDesigns() {
    using enum PickedFrom;
    // An entry's place must be its number less one, without gaps, since cntaction_akce::editor()
    // finds panels by position. The array is static because each BatchEditor keeps a reference to
    // its entry. Control names are unique only within an entry: `chkBur` is in both 10 and 13.
    static const EditorDesign kDesigns[] = {
        text(1, {"cmbSmisto", "lblSmisto", {"1061812"}, 14}, "smisto"),
        boxes(2,
              {{"txtSucet", "lblSucet", {"1061241"}, 6},
               {"txtSanal", "lblSanal", {"10610007"}, 6, EditorDesign::kPricesRight}},
              {Accounts, "cmdUcty", {"10610006"}}),
        boxes(3, {{"txtSjedno", "lblSjedno", {"106735"}, 6}}, {Units, "cmdSjedno", {"10610008"}}),
        price(4, ModeSet::Prices),
        price(5, ModeSet::Prices),
        price(6, ModeSet::Prices),
        price(7, ModeSet::PurchasePrice),
        code(8, {"txtSmarkkod", "lblSmarkkod", {"10631996"}, 12}, {MarketingCodes, "cmdSmarkkod", kPickTip}),
        price(9, ModeSet::Calculated, false),
        flag(10, "chkBur", "Neodesílat do burzy"),
        flag(11, "chkBur_nep", "Zakázat změnu burzovní ceny"),
        price(12, ModeSet::Calculated, true, Usable::InTypedWarehouse),
        flag(13, "chkBur", "Odesílat na E-shop", Usable::InTypedWarehouse),
        flag(14, "chkSl_exp", "Sledovat dobu expirace"),
        code(15, {"txtSrabsk", "lblSmarkkod", fixed("Rabatová skupina"), 12},
             {DiscountGroups, "cmdSrabsk", kPickTip}),
        boxes(16, {{"txtZ_id", "lblZ_id", fixed("ID dodavatele"), 12}}, {Suppliers, "cmdZ_id", kPickTip}),
        {.number = 17, .kind = Kind::PriceList, .modes = ModeSet::PriceListOnly, .priceList = true},
        flag(18, "chkVyr_id", "Neodesílat do DIMS,SPRINT,RAMSES", Usable::ForImporterSystem),
        boxes(19, {{"txtVyr_id", "lblZ_id", fixed("ID výrobce"), 12}},
              {Manufacturers, "cmdVyr_id", fixed("Vyhledat výrobce ...")}),
        text(20, {"cmbSnazed", "lblSnazed", fixed("Název 1"), 30}, "snazed"),
        boxes(21, {{"txtCelnisaz", "lblCelnisaz", fixed("Položka celního sazebníku"), 18}},
              {CustomsCodes, "cmdCelnisaz", fixed("Vyhledat k´d celního sazebníku ...")}),
    };
    return kDesigns;
}

}  // namespace dms
