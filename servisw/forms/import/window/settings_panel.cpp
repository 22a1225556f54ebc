/*
 * Lays out the settings of the current source in one grid and binds its boxes to fields of the
 * source definitions by name. Changes of the folder, a file or a kind's switch refresh the form,
 * and refresh() then enables each kind's controls anew from the stored values. The script buttons
 * go to the handlers set from outside, or else to the panel's own methods. Values from dialogs and
 * from the script are stored through the source definitions before the refresh that shows them.
 */
#include "servisw/forms/import/window/settings_panel.h"

#include <QGridLayout>

#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "servisw/forms/import/sources/conversion_script.h"
#include "servisw/forms/import/window/script_editor.h"
#include "servisw/forms/import/window/source_files.h"

namespace dms {
namespace {

enum GridColumnNumber { kLabel, kBox, kPick, kView, kStartRow };
constexpr int kSectionGap = 14;
/// By the kinds' ids.
constexpr const char* kKindCaptions[] = {"KVU427", "KVU428", "KVU429", "KVU430", "KVU424"};

QString definitionField(const QString& field) {
    return QString(SourceDefinitions::kAlias) + '.' + field;
}

/// Gives the row behind the gap.
int addGap(QGridLayout& grid) {
    // Giving a height to the row at rowCount() makes the grid grow by that row, so the second
    // rowCount() is the row behind it. After the folder row 0 the gap is row 1 and the result 2.
    grid.setRowMinimumHeight(grid.rowCount(), kSectionGap);
    return grid.rowCount();
}

}  // namespace

ImportSettingsPanel::ImportSettingsPanel(QWidget* parent, SourceDefinitions& sources)
    : Container(parent, "cntSet"), sources_(sources) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setColumnStretch(kBox, 1);
    addFolderRow(*grid);

    const int headingRow = addGap(*grid);
    auto* heading = new clabel(this, "lblSoubory", context().text("KVU426"));
    heading->setBold(true);
    // kStartRow is 4 and serves as the span here: the heading covers the four columns before it.
    grid->addWidget(heading, headingRow, kLabel, 1, kStartRow);
    grid->addWidget(new clabel(this, "lblOdRadku", "Od řádku"), headingRow, kStartRow);
    for (const ImportKind& kind : importKinds())
        addKindRow(*grid, kind);

    addScriptRow(*grid);
    // An empty stretching row at the bottom takes the spare height, so the rows above stay
    // together.
    grid->setRowStretch(grid->rowCount(), 1);
}

void ImportSettingsPanel::addFolderRow(QGridLayout& grid) {
    grid.addWidget(new clabel(this, "lblZdr_path", context().text("KVU425")), 0, kLabel);
    auto* folder = new ctextbox(this, "txtZdr_path", definitionField("zdr_path"));
    folder->onChange = [this] { form().refresh(); };
    grid.addWidget(folder, 0, kBox);
    grid.addWidget(makeTipButton(this, "cmdOpen", "folder", "Vybrat složku", [this] { pickFolder(); }), 0,
                   kPick);
}

void ImportSettingsPanel::addKindRow(QGridLayout& grid, const ImportKind& kind) {
    // The code goes into the control names: a code "abc" gives chkZdr_abc, txtZdr_abcf, cmdViewAbc
    // and spnZdr_abcs.
    const QString& code = kind.code;
    auto* used = new ccheckbox(this, "chkZdr_" + code, context().text(kKindCaptions[kind.id]),
                               definitionField(kind.switchField()));
    auto* file = new ctextbox(this, "txtZdr_" + code + 'f', definitionField(kind.fileField()));
    used->onChange = file->onChange = [this] { form().refresh(); };
    // The button actions and the stored KindRow keep a reference to the kind, so the kinds must
    // outlive this panel.
    Button* pick = makeTipButton(this, "cmbZdr_" + code, "open", "Vybrat soubor",
                                 [this, &kind] { pickSourceFile(form(), sources_, kind); });
    Button* view =
        makeTipButton(this, "cmdView" + code.left(1).toUpper() + code.mid(1), "find",
                      context().text("KVU418"), [this, &kind] { viewSourceTable(form(), sources_, kind); });
    auto* startRow = new cspinner(this, "spnZdr_" + code + 's', definitionField(kind.startRowField()));
    startRow->setMinimum(1);

    const int row = grid.rowCount();
    grid.addWidget(used, row, kLabel);
    grid.addWidget(file, row, kBox);
    grid.addWidget(pick, row, kPick);
    grid.addWidget(view, row, kView);
    grid.addWidget(startRow, row, kStartRow);
    // The check box is left out of the editors: disabled along with them, it could not be ticked
    // again.
    rows_.push_back({kind, {file, pick, startRow}, view});
}

void ImportSettingsPanel::addScriptRow(QGridLayout& grid) {
    const int row = addGap(grid);
    grid.addWidget(new clabel(this, "lblZdr_scrc", context().text("KVU431")), row, kLabel);
    auto* script = new ctextbox(this, "txtZdr_scrc", definitionField("zdr_scrc"));
    script->setToolTip(context().text("KVU432"));
    // Looked up at each refresh, because the stored text can change through the editor.
    script->onRefresh = [this, script] {
        const bool stored = !sources_.table().value("zdr_scrm").isEmpty();
        script->setPlaceholderText(stored ? "text skriptu je uložen u zdroje" : "");
    };
    grid.addWidget(script, row, kBox);
    // The handler is tested at the click, so it may be set after the panel has been built.
    grid.addWidget(makeTipButton(this, "cmdAction", "run", context().text("KVU433"),
                                 [this] { onRunScript ? onRunScript() : runScript(); }),
                   row, kPick);
    grid.addWidget(makeTipButton(this, "cmdEdit", "edit", context().text("KVU416"),
                                 [this] { onEditScript ? onEditScript() : editScript(); }),
                   row, kView);
}

void ImportSettingsPanel::refresh() {
    Container::refresh();
    for (const KindRow& row : rows_)
        refrparam(row);
}

void ImportSettingsPanel::refrparam(const KindRow& row) {
    const bool used = !sources_.table().value(row.kind.switchField()).isEmpty();
    for (QWidget* editor : row.editors)
        setEnabledState(*editor, used);
    // Viewing needs an existing source table besides the ticked box, while the file can be picked
    // without one.
    row.viewButton->setEnabled(used && sources_.hasSourceTable(row.kind));
}

void ImportSettingsPanel::pickFolder() {
    const std::optional<QString> folder = context().desktop.chooseFolder(
        {context().text("KVU425"), context().files().resolve(sources_.folder())});
    if (!folder)
        return;
    sources_.update({{"zdr_path", *folder}});
    form().refresh();
}

void ImportSettingsPanel::runScript() {
    // When the script or the update throws, the refresh and the closing message are skipped.
    sources_.update(runConversionScript(sources_.script()));
    form().refresh();
    context().desktop.bell();
    context().desktop.show({context().text("KVU10103"), context().text("KVU75"), Icon::Information});
}

void ImportSettingsPanel::editScript() {
    // Has to come before the editor opens, since the editor reads the stored text only while it is
    // created.
    sources_.adoptScriptFile();
    runForm<ImportScriptEditor>(context(), sources_);
    refresh();
}

}  // namespace dms
