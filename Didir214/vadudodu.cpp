/*
 * Refuses to run when the host has no `goQV`; otherwise presets the order's result, updates the
 * tables and runs the chooser.
 */
#include "Didir214/vadudodu.h"

#include "Didir214/forms/chooser_form.h"
#include "Didir214/module/didir214.h"
#include "Didir214/module/messages.h"
#include "platform/tables/guards.h"

namespace dms {

bool vadudodu(Context& context, const QString& tcVIN, JobOrder* toCusZakazka, std::optional<int>& tiKm) {
    if (!context.goQV) {
        context.desktop.show({.text = "Aplikaci nelze spustit samostatně.   ",
                              .title = "Nekorektní spuštění",
                              .icon = Icon::Stop,
                              .timeout = kResultTimeout});
        return false;
    }
    // Set before the update and the dialog, so leaving without a choice reports kNothing unless a
    // later step replaced it.
    OpenOrder(context, toCusZakazka).setResult(HostApplication::InspectionResult::kNothing);

    const KeepSelection selection(context.session);
    if (Didir214(context).aktualizuj_naplne())
        runForm<frmSeznamProhlidek214>(context, tcVIN, toCusZakazka, tiKm);
    return true;
}

}  // namespace dms
