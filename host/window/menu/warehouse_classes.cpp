#include "host/window/holders/holders.h"
#include "host/window/menu/menu.h"

namespace dms {
namespace {

MenuEntry holder(const QString& name, const QString& caption, void (*show)(Context&)) {
    return {name, caption, [show](Workshop& host, QWidget*) { show(host.context()); }};
}

const MenuSubject kWarehouseClasses{
    85,
    "&Knihovna",
    {
        holder("cntaction_akce", "Hromadná změna karet", showBatchChange),
        holder("ulozsestavy", "Uložená nastavení sestavy", showReportSettings),
        holder("cntoptsklpol", "Výběr skladových položek", showThreeWayPanel),
        holder("cgridkarty", "Skladové seznamy", showWarehouseGrids),
    }};

}  // namespace
}  // namespace dms
