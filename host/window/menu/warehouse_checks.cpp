/*
 * Adds the warehouse checks and repair forms to the menu. The stock check makes two passes: a
 * silent one over the whole warehouse that fills the error list, then one that takes up each
 * faulty item through the same ckontroly object. The other checks run in a single call and add a
 * message when it gives true.
 */
#include "checks/ckontroly.h"
#include "checks/orders/find_obj.h"
#include "checks/repair/frmhrzm.h"
#include "checks/repair/frmstav.h"
#include "checks/stock/error_list.h"
#include "host/window/menu/menu.h"
#include "host/workshop/sample.h"
#include "platform/tables/guards.h"
#include "platform/widgets/busy_cursor.h"

namespace dms {
namespace {

void tell(Context& context, const QString& text) {
    context.desktop.show({text, "Kontroly skladu", Icon::Information});
}

/// Fills the error list with the inconsistent items of the current warehouse, and gives their ids.
std::vector<qint64> listStockErrors(Context& context, ckontroly& checks) {
    OpenTables tables(context.session);
    const Cursor& items = tables.use(context.dataPath("sklady\\sklad.dbf"));
    Cursor& errors = tables.own(StockErrorList::create(context));
    std::vector<qint64> found;
    items.forEach({{"sklad_id", context.warehouse().sklad_id}}, [&](const Row& item) {
        // Called for each item visited, sound or not, because a long scan does not return to the
        // event loop by itself.
        context.desktop.keepPainted();
        // The Silently overload gives only the fault, so the scan can run to its end before any
        // item is taken up.
        const StockFault fault = checks.kon_stav(item.integer("poloz_id"), ckontroly::Silently{});
        // Leaves the lambda for this item only; forEach goes on with the next.
        if (fault == StockFault::None)
            return;
        found.push_back(item.integer("poloz_id"));
        // The text carries the number of the fault: a StockFault of value 2 gives "Chyba stavu 2".
        errors.insert({{"txtchyby", QString("Chyba stavu %1").arg(static_cast<int>(fault))},
                       {"polozid", item.value("poloz_id")},
                       {"snazev", item.value("snazev")},
                       {"sjkpov", item.value("sjkpov")},
                       {"revize", context.clock.today()}});
    });
    // The ids are returned by themselves, since the guard that was given the error list ends here.
    return found;
}

void checkStock(Workshop& host, QWidget*) {
    ckontroly checks(host.context());
    // The lambda is called on the spot to limit the life of `busy`: the busy cursor is gone before
    // a message or an item's check appears.
    const std::vector<qint64> items = [&] {
        const BusyCursor busy;
        return listStockErrors(host.context(), checks);
    }();
    if (items.empty())
        tell(host.context(), "Množství všech položek skladu souhlasí.");
    for (const qint64 item : items) {
        // A result of 0 ends the whole run, so with items 5, 8 and 9 a 0 at 8 leaves 9 untouched.
        if (checks.kon_stav(item).lnReturn == 0)
            break;
    }
}

void checkAccounts(Workshop& host, QWidget* parent) {
    if (ckontroly(host.context()).kon_sucty(parent))
        tell(host.context(), "Každý sklad má hlavní účet.");
}

void checkVariants(Workshop& host, QWidget* parent) {
    if (ckontroly(host.context()).kon_vzk(parent, ckontroly::Variants::All))
        tell(host.context(), "Všechny varianty zakázek jsou úplné.");
}

void checkSubstitutes(Workshop& host, QWidget* parent) {
    // Here true stands for finding nothing: neither the oil nor a substitute is in this warehouse.
    if (ckontroly(host.context()).kon_nahr(parent, sample::kEngineOil))
        tell(host.context(), "Motorový olej ani jeho náhrady nejsou v tomto skladu.");
}

// The first four entries need the right to change the warehouse; the last three are open to any
// user.
const MenuSubject kChecks{
    40,
    "&Sklad",
    {
        {"find_obj", "Objednávky…", [](Workshop& host, QWidget*) { runForm<find_obj>(host.context()); },
         false, mayChangeWarehouse},
        {"kon_stav", "Kontrola množství", checkStock, false, mayChangeWarehouse},
        {"frmstav", "Oprava skladové položky…",
         [](Workshop& host, QWidget*) { runForm<frmstav>(host.context(), 0, false); }, false,
         mayChangeWarehouse},
        {"frmhrzm", "Údaje skladových položek…",
         [](Workshop& host, QWidget*) { runForm<frmhrzm>(host.context(), 0); }, false, mayChangeWarehouse},
        {"kon_sucty", "Kontrola hlavních účtů", checkAccounts},
        {"frmkontroly", "Kontrola variant zakázek", checkVariants},
        {"kon_nahr", "Náhrady motorového oleje", checkSubstitutes},
    }};

}  // namespace
}  // namespace dms
