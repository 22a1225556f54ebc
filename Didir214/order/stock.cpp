/*
 * Picks the warehouse for inspections and looks up parts in its stock and price list. Lookups move
 * the session's shared cursors, so a later lookup also moves a cursor handed out earlier.
 */
#include "Didir214/order/stock.h"

#include "Didir214/catalogue/catalogue.h"
#include "Didir214/module/module_tables.h"

namespace dms {

std::optional<int> InspectionStock::chooseWarehouse(const Context& context) {
    Cursor& sklady = context.session.cursor("sklady");
    // The search moves the host's own cursor, which is put back on return.
    const KeepPosition position(sklady);
    if (!sklady.locate([](const Row& row) { return row.integer("znacka_id") == kKorvaneMake; }))
        return std::nullopt;

    const HostConfiguration& goQV = context.configuration();
    Cursor& branches = context.session.cursor(kBranchTable);
    if (goQV.lProvozovny && branches.find({{"f_id", goQV.oFirma.f_id}}) && branches.number("p_sklad") > 0)
        sklady.find({{"sklad_id", branches.value("p_sklad")}}, "sklad_id");
    return sklady.number("sklad_id").toInt();
}

QString InspectionStock::priceListPath(int sklad_id) {
    // The number is padded to two digits and a 0 follows: warehouse 7 gives Cen_070.dbf, and 12
    // gives Cen_120.dbf.
    return QString("Servis\\Ceniky\\Cen_%1").arg(sklad_id, 2, 10, QChar(u'0')) + "0.dbf";
}

Cursor& InspectionStock::item(const QString& sjkpov) const {
    Cursor& sklad = session_.cursor("sklad");
    sklad.find({{"sklad_id", sklad_id_}, {"sjkpov", sjkpov}}, "SKLSJKPOV");
    return sklad;
}

Cursor& InspectionStock::listed(const QString& sjkpov) const {
    Cursor& priceList = session_.cursor(kPriceListAlias);
    priceList.find({{"sjkpov", sjkpov}}, "sjkpov");
    return priceList;
}

}  // namespace dms
