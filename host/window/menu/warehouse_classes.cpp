/*
 * Adds four entries that show warehouse classes through functions taking only a Context; holder()
 * adapts each of them to the menu's signature.
 */
#include "host/window/holders/holders.h"
#include "host/window/menu/menu.h"

namespace dms {
namespace {

// Without `mayOpen` the entry is open to any user. The parent widget is dropped, as `show` has no
// place for it.
MenuEntry holder(const QString& name, const QString& caption, void (*show)(Context&),
                 std::function<bool(Workshop&)> mayOpen = {}) {
    return {name, caption, [show](Workshop& host, QWidget*) { show(host.context()); }, false,
            std::move(mayOpen)};
}

const MenuSubject kWarehouseClasses{
    85,
    "&Knihovna",
    {
        // Its picks open the code lists, which can be edited there.
        holder("cntaction_akce", "Hromadná změna karet", showBatchChange, mayChangeWarehouse),
        holder("ulozsestavy", "Uložená nastavení sestavy", showReportSettings),
        holder("cntoptsklpol", "Výběr skladových položek", showThreeWayPanel),
        holder("cgridkarty", "Skladové seznamy", showWarehouseGrids),
    }};

}  // namespace
}  // namespace dms
