#include "host/window/menu/menu.h"
#include "kvu_libs/forms/print/print_call.h"
#include "platform/tables/guards.h"

namespace dms {
namespace {

/// The accounts of the current warehouse, as the print dialog's sample document.
void printAccounts(Workshop& host, QWidget* parent, PrintParameters parameters) {
    const KeepSelection selection(host.session());
    OpenTables tables(host.session());
    const Cursor& accounts = tables.use(host.context().dataPath("sklady\\sucty.dbf"), {.readOnly = true});
    parameters.lcFor = QString("sklad_id = %1").arg(host.context().warehouse().sklad_id);
    parameters.lcCaption = "Tisk účtů skladu";
    parameters.lcReport = "ucty.frx";
    parameters.loForm = parent;
    parameters.lcAlias = accounts.alias();
    runPrintDialog(host.context(), parameters);
}

void openDialog(Workshop& host, QWidget* parent) {
    PrintParameters parameters;
    parameters.llSend = true;
    parameters.lcHeader = "Přehled účtů skladu";
    parameters.llNoOpenPdf = true;
    printAccounts(host, parent, parameters);
}

void previewAtOnce(Workshop& host, QWidget* parent) {
    PrintParameters parameters;
    parameters.lnZpus = PrintParameters::kPreviewAtOnce;
    printAccounts(host, parent, parameters);
}

const MenuSubject kPrinting{70,
                            "&Tisk",
                            {
                                {"prn_set", "Tisk, export a odeslání účtů skladu…", openDialog},
                                {"frmNahled", "Náhled účtů skladu", previewAtOnce},
                            }};

}  // namespace
}  // namespace dms
