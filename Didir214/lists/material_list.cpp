/*
 * Holds the parts of an inspection with their order numbers, prices and state texts.
 * select_materialu() must come first, then napln_sjkpov(), and then natahni_cenu_materialu(),
 * because prices and stock are looked up by the number in use. The state functions test their
 * cases in order of precedence.
 */
#include "Didir214/lists/material_list.h"

namespace dms {

Structure MaterialList::listStructure(const Cursor& material, const Cursor& fluids) {
    std::vector<Field> fields = fieldsOf(material).fields();
    Field& number = fields[material.structure().indexOf("sjkpov")];
    // Copied before `number` is widened, so `objcis` keeps the catalogue's width. `number` refers
    // into the vector and must not be used after the push_back, which may move the fields.
    Field prescribed = number;
    prescribed.name = "objcis";
    // A workshop's number that was cut short could name another part.
    number.width = std::max(number.width, fluids.structure()["sjkpov"].width);
    fields.push_back(prescribed);
    return Structure(fields) + Structure::parse(
                                   "provest L, zrusit L, provedeno L, skladem Y, dispo Y, cena N(10,2), "
                                   "akce C(15), chyba L, vydano L");
}

MaterialList::MaterialList(const InspectionCatalogue& catalogue, const Cursor& fluids, bool claimed)
    : OrderList(fluids.session(), kAlias, listStructure(catalogue.table("material"), fluids)),
      catalogue_(catalogue),
      claimed_(claimed) {}

void MaterialList::select_materialu(int p_id) {
    rows().clear();
    catalogue_.table("material").forEach({{"p_id", p_id}}, [&](const Row& row) {
        rows().insert(row.record());
        // `objcis` keeps the catalogue's number, because napln_sjkpov() may replace `sjkpov`.
        mark({{"provest", true}, {"objcis", row.value("sjkpov")}});
    });
    rows().first();
}

void MaterialList::napln_sjkpov(Cursor& fluids) {
    visitRows([&](Cursor& row) {
        // The search uses `objcis`, which does not change here, so the method can be repeated
        // after the fluids were edited. A part that is not among the fluids keeps its number; a
        // fluid without a workshop number goes back to the prescribed one.
        if (!fluids.find({{"objcis", row.text("objcis")}}, "objcis"))
            return;
        const QString used = fluids.text("sjkpov");
        row.set("sjkpov", used.isEmpty() ? row.text("objcis") : used);
    });
}

void MaterialList::natahni_cenu_materialu(const InspectionStock& stock, bool preferPriceList) {
    visitRows([&](Cursor& row) {
        const Row& item = stock.item(row.text("sjkpov"));
        Decimal preferred = item.number("sprocena");
        Decimal other = stock.listed(row.text("sjkpov")).number("sprocena");
        if (preferPriceList)
            std::swap(preferred, other);
        // Zero means no price: with 0 in the preferred source and 120 in the other, the row gets
        // 120. It stays 0 only if both are 0.
        row.update({{"cena", preferred.isZero() ? other : preferred}, {"skladem", item.number("skusy")}});
    });
}

bool MaterialList::canTickAll() const {
    return count([](const Row& row) {
               return !isInError(row) && (isDone(row) ? !isTicked(row) : !isShort(row));
           }) > 0;
}

QString MaterialList::stateText(const Row& row) const {
    return claimed_ ? napln_akci_mater_kalkulace(row) : napln_akci_mater(row);
}

// The first match wins. A reserved row is tested before a shortage, so with 4 needed and 0
// available it still reads "rezervováno" while ticked.
QString MaterialList::napln_akci_mater(const Row& row) {
    if (isIssued(row))
        return "vydáno";
    if (isInError(row))
        return "chyba";
    if (isDone(row))
        return isTicked(row) ? "rezervováno" : "zrušit";
    if (isShort(row))
        return "nedostatek";
    return isTicked(row) ? "rezervovat" : "bez rezervace";
}

// A calculation only claims parts, so neither issue nor shortage has a text here.
QString MaterialList::napln_akci_mater_kalkulace(const Row& row) {
    if (isInError(row))
        return "chyba";
    if (isDone(row))
        return isTicked(row) ? "nárokováno" : "zrušit";
    return isTicked(row) ? "nárokovat" : "bez nárokování";
}

}  // namespace dms
