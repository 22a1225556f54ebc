#pragma once

#include <span>

#include "servisw/forms/batch_change/offers.h"

// The editors of a batch change, as a table.
namespace dms {

/// The text of a language key, or a fixed one.
struct EditorText {
    const char* key = nullptr;
    const char* fixed = "";

    QString in(const Context& context) const { return key ? context.text(key) : fixed; }
};

/// The list that an editor's pick button opens.
enum class PickedFrom {
    Nothing,
    Accounts,
    Units,
    MarketingCodes,
    DiscountGroups,
    Suppliers,
    Manufacturers,
    CustomsCodes
};

struct EditorDesign {
    /// The items of the user's rights that the boxes follow.
    static constexpr int kCodesRight = 121;
    static constexpr int kPricesRight = 122;

    enum class Kind {
        Text,   ///< a list of the values that `field` has, which also takes any other
        Boxes,  ///< boxes with a pick button; with modes, only for kEnteredCode
        Price,
        Flag,
        PriceList,  ///< nothing but its mode and the price list
    };
    enum class Usable { Always, InTypedWarehouse, ForImporterSystem };

    struct Member {
        const char* name = "";
        const char* labelName = "";
        EditorText caption;
        int characters = 0;
        int rightsItem = kCodesRight;
    };
    struct Pick {
        PickedFrom list = PickedFrom::Nothing;
        const char* button = "";
        EditorText tip;
    };

    int number;  ///< it is named cnt1, cnt2 and so on
    Kind kind;
    std::vector<Member> members;  ///< what holds the value
    Pick pick;
    ModeSet modes = ModeSet::None;
    bool priceList = false;
    const char* field = "";
    Usable usable = Usable::Always;

    bool isUsable(const Context& context) const;
};

/// By their numbers.
std::span<const EditorDesign> editorDesigns();

}  // namespace dms
