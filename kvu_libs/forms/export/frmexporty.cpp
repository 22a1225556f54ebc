/*
 * The form asks for a folder and a file name and offers a button for each export kind, grouped by
 * whether it writes the report or just its data. Init() fills both fields from the last export and
 * the report's name; from then on _tlacitka() and refresh() keep the buttons in step with them. A
 * click on a kind runs the export and closes the form, and Destroy() stores the folder for next
 * time. The choices belong to the print dialog and are changed in place.
 */
#include "kvu_libs/forms/export/frmexporty.h"

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "kvu_libs/forms/print/rules/output_files.h"
#include "platform/os/paths.h"
#include "platform/values/text.h"
#include "platform/widgets/bound_members.h"
#include "platform/widgets/busy_cursor.h"

namespace dms {
namespace {

using namespace std::chrono_literals;

// The layout needs one more column than this, because column 0 holds the groups' labels.
constexpr int kKindsInRow = 5;
constexpr int kLongestDefaultName = 50;
constexpr int kFolderCharacters = 50;

}  // namespace

frmExporty::frmExporty(Context& context, const PrintedReport& report, PrintChoices& choices)
    : Form(context, "frmExporty"), report_(report), choices_(choices) {
    setWindowTitle(text("KVU223"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void frmExporty::createMembers() {
    auto* whole = new QVBoxLayout(this);
    whole->setSpacing(10);
    createTarget(*whole);
    createKinds(*whole);

    auto* bottom = new QHBoxLayout;
    whole->addLayout(bottom);
    auto* chkViewExp = new ccheckbox(this, "chkViewExp", text("KVU10259"), boundTo(choices_.lnViewExp));
    // When the host forbids viewers, the choice itself must be cleared too: runExport() looks at
    // the value, not at the hidden box.
    if (hostHasOption(context(), "NOTOPENVIEWER")) {
        choices_.lnViewExp = 0;
        chkViewExp->hide();
    }
    bottom->addWidget(chkViewExp);
    bottom->addStretch();
    auto* Ccmdo_konec1 = new ccmdobecny(this, "Ccmdo_konec1", "exits", "KVU59");
    Ccmdo_konec1->onClick = [this] { release(); };
    bottom->addWidget(Ccmdo_konec1);
    setCancelButton(Ccmdo_konec1);
}

void frmExporty::createTarget(QBoxLayout& whole) {
    auto* lines = new QFormLayout;
    whole.addLayout(lines);

    // The binding has a getter and no setter, so the folder changes through the button alone.
    auto* txtcesta = new ctextbox(this, "txtcesta", Binding([this] { return Value(_cesta); }));
    txtcesta->setEnabled(false);
    txtcesta->setFocusPolicy(Qt::ClickFocus);
    txtcesta->setWidthInCharacters(kFolderCharacters);
    txtcesta->onRefresh = [this, txtcesta] { txtcesta->setToolTip(_cesta.toHtmlEscaped()); };
    auto* Cmd_cesta = new ccmdvyber(this, "Cmd_cesta", "folder");
    Cmd_cesta->setTip("KVU80");
    Cmd_cesta->onClick = [this] { chooseFolder(); };
    auto* folder = new QHBoxLayout;
    folder->addWidget(txtcesta, 1);
    folder->addWidget(Cmd_cesta);
    lines->addRow(new clabel(this, "Label1", text("KVU236")), folder);

    auto* Text1 = new ctextbox(this, "Text1", boundTo(_soubor));
    // Typing just re-enables or disables the kinds. The question about a missing folder waits
    // until the field loses focus, or it would interrupt the typing.
    Text1->onChange = [this] { refresh(); };
    Text1->onLostFocus = [this] { _tlacitka(); };
    lines->addRow(new clabel(this, "Label2", text("KVU237")), Text1);
}

void frmExporty::createKinds(QBoxLayout& whole) {
    auto* frame = new cshape10c(this);
    whole.addWidget(frame, 1);
    auto* grid = new QGridLayout(frame);
    auto* heading = new clabelbold(frame, "Label3", text("KVU239"));
    heading->llSpace = false;
    grid->addWidget(heading, 0, 0, 1, kKindsInRow + 1);

    // Each group starts below the rows used so far. The heading takes row 0, the nine report kinds
    // take rows 1 and 2, and the five data kinds take row 3.
    for (const bool ofReport : {true, false}) {
        const int firstRow = grid->rowCount();
        grid->addWidget(new clabel(frame, {}, ofReport ? "Sestava:" : "Jen data:"), firstRow, 0);
        int place = 0;
        for (const ExportKind& kind : exportKinds()) {
            if (kind.rendersReport() != ofReport)
                continue;
            // The eighth report kind has place 7: row 1 + 7 / 5 = 2, column 1 + 7 % 5 = 3.
            addKindButton(*grid, kind, firstRow + place / kKindsInRow, 1 + place % kKindsInRow);
            ++place;
        }
    }
}

void frmExporty::addKindButton(QGridLayout& grid, const ExportKind& kind, int row, int column) {
    auto* button = new ccmdobecny(grid.parentWidget(), QString("Cmdo_") + kind.name);
    button->setText(kind.caption(context()));
    if (*kind.tipKey)
        button->setTip(kind.tipKey);
    // Capturing the kind by reference is sound because it lies in the static table, which outlives
    // the form.
    button->onRefresh = [this, button, &kind] {
        button->setEnabled(isTargetNamed() && context().files().isFolder(_cesta) &&
                           kind.isAllowed(context(), report_.call().lcPovExp));
    };
    button->onClick = [this, &kind] {
        {
            // The inner block ends the busy cursor before the form is released. The form closes
            // whether or not the export succeeded, since runExport() reports failures itself.
            const BusyCursor busy;
            runExport(context(), report_, choices_, kind, _cesta, _soubor);
        }
        release();
    };
    grid.addWidget(button, row, column);
    grid.setColumnStretch(column, 1);
}

bool frmExporty::Init() {
    _cesta = rememberedExportFolder(context());
    // The extension goes before the cut, so a long name cannot keep part of it: "ucty.frx" gives
    // "ucty".
    _soubor =
        trim(fileNameOf(report_.lcReport()).remove(".frx", Qt::CaseInsensitive).left(kLongestDefaultName));
    // Both fields must be set by now, since this may ask about the folder at once.
    _tlacitka();
    adjustSize();
    centreOnScreen(*this);
    return true;
}

void frmExporty::Destroy() {
    // The folder is stored even when the user leaves without exporting.
    rememberExportFolder(context(), _cesta);
}

bool frmExporty::isTargetNamed() const {
    return !trim(_cesta).isEmpty() && !trim(_soubor).isEmpty();
}

void frmExporty::_tlacitka() {
    Desktop& desktop = context().desktop;
    // Evaluated afresh at each use, because the folder may have been made in between. While either
    // field is blank there is nothing to ask about.
    const auto isFolderMissing = [this] { return isTargetNamed() && !context().files().isFolder(_cesta); };
    if (isFolderMissing() && desktop.show({.text = text("KVU240") + '\n' + text("KVU241"),
                                           .title = text("KVU57"),
                                           .icon = Icon::Question,
                                           .buttons = Buttons::YesNo}) == Answer::Yes)
        attemptOutput(context(), "Složku nelze vytvořit.", [this] { Cmy_func1.fvytdir(_cesta); });
    // Refreshing before the warning lets the buttons already show the final state while it stands.
    // The warning appears after a refusal as well as after a failed attempt.
    refresh();
    if (isFolderMissing())
        desktop.show({.text = text("KVU242"), .title = text("KVU243"), .icon = Icon::Warning, .timeout = 2s});
}

void frmExporty::chooseFolder() {
    const auto folder = context().desktop.chooseFolder(
        {.title = "Zadání cesty pro uložení exportního souboru", .start = _cesta});
    // Cancelling keeps the folder and skips the check.
    if (!folder)
        return;
    _cesta = *folder;
    _tlacitka();
}

}  // namespace dms
