/*
 * Works out what the editors offer: modes, base prices, price lists, values in use and the
 * importer's caption. The modes, base prices and caption follow from the make of the warehouse,
 * while the price lists and values are read from tables. Those tables are opened read-only in
 * separate sessions, so the caller's open tables and their positions are not touched.
 */
#include "servisw/forms/batch_change/offers.h"

#include <QSet>

#include "platform/values/code_page.h"
#include "platform/values/text.h"

namespace dms {
namespace {

// Must stay in the order of the numbers without a gap, because modesOf() cuts the list by
// position.
constexpr ModeOffer kPriceModes[] = {
    {kFromPriceList, "10610051"},    {2, "10610052"},           {3, "10610053"},
    {kTimesCoefficient, "10610054"}, {kPlusAmount, "10610055"}, {kEnteredPrice, "1062009"}};

bool keepsPurchasePrice(int make) {
    return make == 10 || make == 16 || make == 18 || make == 26;
}

}  // namespace

std::vector<ModeOffer> modesOf(ModeSet set, int make) {
    switch (set) {
        case ModeSet::PurchasePrice:
            // Calls itself once with a simpler set: make 16 gets all six price modes, make 5 gets
            // none.
            return modesOf(keepsPurchasePrice(make) ? ModeSet::Prices : ModeSet::None, make);
        case ModeSet::Prices:
            return {std::begin(kPriceModes), std::end(kPriceModes)};
        case ModeSet::Calculated:
            // Starts at index 4 - 1 = 3, which leaves the modes 4, 5 and 6.
            return {std::begin(kPriceModes) + kTimesCoefficient - 1, std::end(kPriceModes)};
        case ModeSet::Code:
            return {kPriceModes[0], {kEnteredCode, "1062009"}};
        case ModeSet::PriceListOnly:
            return {kPriceModes[0]};
        case ModeSet::None:
            break;
    }
    return {};
}

std::vector<BasePrice> basePrices(const Context& context) {
    std::vector<BasePrice> prices;
    const auto add = [&](const QString& textKey, const QString& field) {
        // The number is the place in this list, so it depends on the make: "sbucena" is 6 where
        // "sncena" is offered and 5 elsewhere. The field identifies a price regardless of the
        // make.
        prices.push_back({context.text(textKey), "vsklad." + field, static_cast<int>(prices.size()) + 1});
    };
    add("106733", "scena");
    add("106739", "socena");
    add("106738", "sprocena");
    add("10610056", "sgcena");
    if (keepsPurchasePrice(context.warehouse().znacka_id))
        add("10632181", "sncena");
    add("10633346", "sbucena");
    return prices;
}

std::vector<PriceListOffer> readPriceLists(const Context& context) {
    DataSession own(context.session.engine());
    Cursor& table = own.open(context.dataPath("servis\\ceniky\\cenik_x"), {.readOnly = true});
    std::vector<std::unique_ptr<Row>> rows;
    for (const RecordNumber number : table.recordNumbers())
        rows.push_back(table.rowAt(number));
    // Stable, so rows with equal values keep the order in which the register gave them.
    std::ranges::stable_sort(
        rows, [](const auto& a, const auto& b) { return compare(a->value(1), b->value(1)) < 0; });

    std::vector<PriceListOffer> lists;
    for (const auto& row : rows)
        lists.push_back({trim(row->text("popis")), upper(trim(row->text("soubor")))});
    return lists;
}

QString defaultPriceList(const CurrentWarehouse& warehouse) {
    const QString named = upper(trim(warehouse.def_cen));
    // Without a named list, warehouse 7 gives "CEN_070" and warehouse 12 "CEN_120". A number of
    // three digits is not cut: 123 gives "CEN_1230".
    return named.isEmpty() ? "CEN_" + QString::number(warehouse.sklad_id).rightJustified(2, u'0') + u'0'
                           : named;
}

QMap<QString, QStringList> valuesInUse(const Context& context, const QStringList& fields) {
    DataSession own(context.session.engine());
    const Cursor& cards = own.openFrom(context.dataPath("sklady\\sklady.dbc"), "sklad", {.readOnly = true});
    // One set for each field, at the same index as in `fields`, so a single pass over the cards
    // serves them all.
    std::vector<QSet<QString>> seen(fields.size());
    cards.forEach([&](const Row& card) {
        for (int each = 0; each < fields.size(); ++each)
            seen[each].insert(trim(card.text(fields[each])));
    });

    QMap<QString, QStringList> lists;
    for (int each = 0; each < fields.size(); ++each) {
        // Cards with a blank field leave an empty text here; the line of blanks below stands for
        // them.
        seen[each].remove(QString());
        QStringList values = seen[each].values();
        std::ranges::sort(values,
                          [](const QString& a, const QString& b) { return compareEncoded(a, b) < 0; });
        // Added after the sorting, so it is the first line whatever the values are.
        // fillValueLists() takes the field's width from it.
        values.prepend(QString(cards.structure()[fields[each]].width, u' '));
        lists[fields[each]] = values;
    }
    return lists;
}

// EditorDesign::isUsable() also asks this, so a make added here gets the editor of the flag as
// well.
std::optional<QString> importerFlagCaption(const Context& context) {
    switch (context.warehouse().znacka_id) {
        case 1:
        case 14:
        case 78:
        case 200:
            return "Nepoužívat v systému DIMS";
        case 22:
            return context.text("10633335");
        case 31:
            return "Nepoužívat v systému SPRINT";
        default:
            return std::nullopt;
    }
}

}  // namespace dms
