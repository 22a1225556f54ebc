/*
 * Offers the accounts of the current warehouse for printing, preview and export. Each entry
 * prepares its own PrintParameters and hands them to printAccounts, which opens the table, fills
 * in the report and filter, and passes the result to an Output. That function is the print dialog
 * unless the caller names the export form.
 */
#include "host/window/menu/menu.h"
#include "kvu_libs/forms/export/frmexporty.h"
#include "kvu_libs/forms/print/print_call.h"
#include "platform/tables/guards.h"

namespace dms {
namespace {

using Output = std::function<void(Context&, PrintParameters&)>;

// The wrapper gives runPrintDialog the signature that Output expects.
void throughDialog(Context& context, PrintParameters& parameters) {
    runPrintDialog(context, parameters);
}

void throughExportForm(Context& context, PrintParameters& parameters) {
    const PrintedReport report(context, parameters, parameters.lcAlias,
                               {findReport(context, parameters.lcReport, false)});
    PrintChoices choices;
    runForm<frmExporty>(context, report, choices);
}

/// The accounts of the current warehouse, as the sample document.
void printAccounts(Workshop& host, QWidget* parent, PrintParameters parameters,
                   const Output& output = throughDialog) {
    // Both guards last until `output` has returned, so an Output must finish with the table before
    // it returns.
    const KeepSelection selection(host.session());
    OpenTables tables(host.session());
    const Cursor& accounts = tables.use(host.context().dataPath("sklady\\sucty.dbf"), {.readOnly = true});
    // For warehouse 3 the filter reads "sklad_id = 3". Fields set from here on replace what the
    // caller put there; the others, such as `lnZpus`, pass through.
    parameters.lcFor = QString("sklad_id = %1").arg(host.context().warehouse().sklad_id);
    parameters.lcCaption = "Tisk účtů skladu";
    parameters.lcReport = "ucty.frx";
    parameters.loForm = parent;
    // Taken from the open cursor, so that the report reads the table under the alias it really
    // has.
    parameters.lcAlias = accounts.alias();
    output(host.context(), parameters);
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

void openExportForm(Workshop& host, QWidget* parent) {
    printAccounts(host, parent, {}, throughExportForm);
}

// The `false` before mayExport is needsTablesClosed, spelled out only to reach the last field; the
// other two entries ask for no right.
const MenuSubject kPrinting{70,
                            "&Tisk",
                            {
                                {"prn_set", "Tisk, export a odeslání účtů skladu…", openDialog},
                                {"frmNahled", "Náhled účtů skladu", previewAtOnce},
                                {"frmExporty", "Export účtů skladu…", openExportForm, false, mayExport},
                            }};

}  // namespace
}  // namespace dms
