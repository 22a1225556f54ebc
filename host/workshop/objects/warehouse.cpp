/*
 * Keeps the current warehouse as plain fields copied from one row of `sklady`, and stores its
 * number in a small text file in the user's folder. Both ways of choosing a warehouse end in
 * select(), which checks the right before it changes a field.
 */
#include "host/workshop/objects/warehouse.h"

namespace dms {

bool WorkshopWarehouse::isAllowed(int id) const {
    return context_.configuration().mayEnterWarehouse(id) &&
           !context_.session.cursor("sklady").findAll({{"sklad_id", id}}).empty();
}

void WorkshopWarehouse::select(int id) {
    // The check comes first, so a refused number leaves the previous warehouse selected.
    if (!isAllowed(id))
        throw Error(kNameNotFound, QString("Sklad číslo %1 neexistuje, nebo do něj nemáte přístup.").arg(id));
    context_.session.cursor("sklady").forEach({{"sklad_id", id}}, [&](const Row& row) {
        sklad_id = id;
        nazev = row.text("nazev");
        znacka_id = row.number("znacka_id").toInt();
        prefix = row.text("prefix");
        def_cen = row.text("def_cen");
        imp_id = row.number("imp_id").toInt();
        skl_typ = row.number("skl_typ").toInt();
        zp_kon = row.number("zp_kon").toInt();
        jwsklt = row.number("jwsklt").toInt();
        ext_ck = row.number("ext_ck").toInt();
    });
}

void WorkshopWarehouse::selectRemembered(int usual) {
    FileSystem& files = context_.files();
    // A file that holds no number reads as 0.
    const int remembered = files.isFile(memoryPath()) ? files.readAll(memoryPath()).toInt() : usual;
    // When `usual` is not allowed either, select() throws.
    select(isAllowed(remembered) ? remembered : usual);
}

void WorkshopWarehouse::save_inf() {
    context_.files().writeAll(memoryPath(), QByteArray::number(sklad_id));
}

}  // namespace dms
