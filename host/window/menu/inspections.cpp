/*
 * Adds the subject "Prohlídky" to the host's menu, with three ways into vadudodu and two small
 * dialogs. The three differ in what they pass: the host's current order, the sample order selected
 * first, or no order. The dialogs go through withModuleTable, which has their table open while
 * they run. Constructing kInspections is what registers the entries.
 */
#include "Didir214/forms/fluids_form.h"
#include "Didir214/forms/settings_form.h"
#include "Didir214/module/didir214.h"
#include "Didir214/module/module_tables.h"
#include "Didir214/vadudodu.h"
#include "host/window/menu/menu.h"
#include "host/workshop/sample.h"
#include "platform/tables/guards.h"

namespace dms {
namespace {

void openForJobOrder(Workshop& host, QWidget*) {
    InspectionCall call = host.inspectionCall();
    std::optional<int> km = call.km;
    // The order is passed by its address inside the local `call`, so the pointer is valid only
    // until this function returns.
    vadudodu(host.context(), call.vin, &call.jobOrder, km);
}

/// The contents form opens at once for a job order that holds an inspection.
void openFiledSample(Workshop& host, QWidget* parent) {
    host.selectOrder(sample::kFiledOrder);
    openForJobOrder(host, parent);
}

void browseCatalogue(Workshop& host, QWidget*) {
    std::optional<int> km;
    // Without an order the VIN is empty, the order pointer is null and `km` holds no value.
    vadudodu(host.context(), {}, nullptr, km);
}

/// The two small dialogs expect their table open, as the contents form has it.
void withModuleTable(Context& context, const QString& table, const QString& alias,
                     const std::function<void()>& show) {
    // When this gives false the dialog does not appear; as nothing is thrown, openMenuEntry still
    // counts the entry as shown.
    if (!Didir214(context).aktualizuj_naplne())
        return;
    const KeepSelection selection(context.session);
    OpenTables tables(context.session);
    tables.use(context.dataPath(moduleTablePath(table)), {.alias = alias});
    // `show` must not return before its dialog is closed, because both guards above end with this
    // function, the tables first.
    show();
}

void openSettings(Workshop& host, QWidget*) {
    withModuleTable(host.context(), kSettingsTable, InspectionSettings::kAlias, [&] {
        InspectionSettings settings(host.context());
        runForm<frmNastaveni214>(host.context(), settings);
    });
}

void openFluids(Workshop& host, QWidget*) {
    withModuleTable(host.context(), kFluidsTable, kFluidsTable,
                    [&] { runForm<frmNaplne214>(host.context()); });
}

const MenuSubject kInspections{10,
                               "P&rohlídky",
                               {{"vadudodu", "Servisní prohlídka zakázky…", openForJobOrder},
                                {"frmObsahProhlidky214", "Ukázka zařazené prohlídky…", openFiledSample},
                                {"frmSeznamProhlidek214", "Katalog prohlídek bez zakázky…", browseCatalogue},
                                {"frmNaplne214", "Provozní náplně…", openFluids},
                                {"frmNastaveni214", "Nastavení prohlídek…", openSettings}}};

}  // namespace
}  // namespace dms
