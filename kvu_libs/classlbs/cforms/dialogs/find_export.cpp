/*
 * Turns the file dialog of its base class into an export of a grid to an XLSX workbook. Init()
 * restores the remembered file name, export_xls() takes the name from the text box, and
 * writeFile() collects the columns and writes the rows while Ccntprubeh shows the progress. An
 * Error from writeFile() is reported and leaves the dialog open for another try.
 */
#include "kvu_libs/classlbs/cforms/dialogs/find_export.h"

#include <QBoxLayout>
#include <QScopeGuard>

#include "kvu_libs/classlbs/cforms/dialogs/dialog_file.h"
#include "kvu_libs/classlbs/cforms/dialogs/grid_export.h"
#include "kvu_libs/classlbs/cforms/layout/window_properties.h"
#include "platform/os/paths.h"
#include "platform/values/text.h"
#include "platform/widgets/base/show_file.h"

namespace dms {
namespace {

constexpr auto kExtension = "XLSX";

std::vector<ExportedColumn> exportedColumns(const Grid& grid, const Cursor& table) {
    std::vector<ExportedColumn> columns;
    for (const GridColumn* column : grid.columnsInOrder()) {
        // Masked columns are left out, so their values do not get into the file. A column with
        // neither `compute` nor a binding has nothing to read.
        if (!column->isVisible() || column->masked ||
            (!column->compute && trim(column->controlSource).isEmpty()))
            continue;
        // `compute` takes precedence over the binding.
        RowValue read =
            column->compute ? column->compute : sourceReader(grid.context(), table, column->controlSource);
        // The field decides the type where there is one; otherwise the column's current value
        // does.
        const Value::Type type = column->field() ? column->field()->valueType() : column->value().type();
        columns.push_back({trim(column->header.caption), std::move(read), type == Value::Type::Text});
    }
    if (columns.empty())
        throw Error(kInvalidArgument, "Seznam nemá žádný sloupec, který by šel exportovat.");
    return columns;
}

}  // namespace

find_export::find_export(Context& context, QWidget* loForm, Grid& loGrid)
    : find_file(context, {}, loForm), loGrid_(loGrid) {
    // The object name is also the file name: DialogFile keeps the settings in find_export.xml.
    setObjectName("find_export");
}

void find_export::createMembers() {
    find_file::createMembers();
    setWindowTitle(text("KVU10108"));
    Ccntprubeh = new ccntprubeh(this);
    Ccntprubeh->hide();
    body->insertWidget(1, Ccntprubeh);
    // The window follows its layout, so it grows and shrinks as the progress panel is shown and
    // hidden.
    body->setSizeConstraint(QLayout::SetFixedSize);
    // These replace handlers on the base class's buttons, so the base createMembers() has to run
    // first.
    cmdFind->onClick = [this] { browseWorkbooks(); };
    Ccmdok->onClick = [this] { export_xls(); };
}

bool find_export::Init() {
    find_file::Init();
    grdload();
    // "seznam.xls" becomes "seznam.XLSX", while "seznam.xlsx" stays, since case is ignored.
    if (!lcFileXls.isEmpty() && upper(extensionOf(lcFileXls)) != kExtension)
        lcFileXls = withExtension(lcFileXls, kExtension);
    txtFile->setValue(lcFileXls);
    // Set after grdload(), which may have loaded another value or cleared it.
    lcExtension = kExtension;
    return true;
}

LayoutProperties find_export::remembered() {
    LayoutProperties properties;
    properties.add("lcFileXls", lcFileXls);
    properties.add("lcExtension", lcExtension);
    addPositionProperties(properties, *this);
    return properties;
}

void find_export::grdload() {
    if (!DialogFile(context(), objectName()).load(remembered())) {
        // Some rows may have been applied before the failure, so both values are reset.
        lcFileXls.clear();
        lcExtension.clear();
    }
}

void find_export::grdsave() {
    DialogFile(context(), objectName()).save(remembered());
}

void find_export::browseWorkbooks() {
    const QString name = txtFile->value().text();
    const auto chosen = context().desktop.chooseFileToSave(
        {.start = name.isEmpty() ? "export1.xlsx" : name,
         .filter = QString("%1 (*.%2)").arg(lcExtension, dms::lower(lcExtension))});
    if (chosen)
        txtFile->setValue(*chosen);
}

void find_export::export_xls() {
    Desktop& desktop = context().desktop;
    lcFileXls = trim(txtFile->value().text());
    // An empty name stays empty, so that writeFile() can reject it instead of seeing a bare
    // extension.
    if (!lcFileXls.isEmpty())
        lcFileXls = withDefaultExtension(lcFileXls, dms::lower(kExtension));
    try {
        writeFile();
    } catch (const Error& error) {
        desktop.show({"Export se nezdařil.\n" + context().shownText(error), windowTitle(), Icon::Stop});
        txtFile->setFocus();
        return;
    }
    const Answer answer = desktop.show(
        {text("KVU10224") + '\n' + text("KVU10225"), text("KVU57"), Icon::Question, Buttons::YesNo});
    hide();
    if (answer == Answer::Yes)
        cShowFile(context()).ShowFile(lcFileXls);
}

void find_export::writeFile() {
    if (lcFileXls.isEmpty())
        throw Error(kInvalidPath, "Zadejte název souboru.");
    Ccntprubeh->show();
    // Hides the panel on every way out, including an exception.
    const auto hidePanel = qScopeGuard([this] { Ccntprubeh->hide(); });
    Ccntprubeh->v_caption(text("KVU10222"));
    showProgress(0, text("KVU10223"));
    Cursor& table = session().cursor(loGrid_.recordSource());
    // Collected before the workbook is begun, so a list with nothing to export fails before
    // writeWorkbook() is called.
    const std::vector<ExportedColumn> columns = exportedColumns(loGrid_, table);

    showProgress(10, "Probíhá výběr záznamů ...");
    writeWorkbook(context().files(), lcFileXls, WorkbookFormat::Xlsx, {.autoFit = true},
                  [&](SheetWriter& sheet) {
                      showProgress(20, "Probíhá export do souboru XLSX ...");
                      // The rows take up the span from 20 to 90 percent: half of them done gives
                      // 20 + 70 * 0.5 = 55.
                      exportStoredRows(table, columns, sheet,
                                       [this](double done) { Ccntprubeh->v_proc(20 + 70 * done); });
                      showProgress(90, "Probíhá úprava souboru XLSX ...");
                  });
    Ccntprubeh->v_proc(100);
}

void find_export::showProgress(double percent, const QString& message) {
    Ccntprubeh->v_message1(message);
    Ccntprubeh->v_proc(percent);
}

}  // namespace dms
