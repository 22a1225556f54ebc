/*
 * Shows a report file in an edit box and lets the user save or print it. The constructor keeps the
 * parameters, createMembers() builds the controls, and Init() then fills the edit box, which has
 * to exist by that time. From then on the file and the box are separate: edits reach the printout
 * but are not written back to the file. Printing goes by way of a temporary table with one row per
 * line, which exists only while print() runs.
 */
#include "checks/findings/frmkontroly.h"

#include <QApplication>
#include <QBoxLayout>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/forms/print/print_call.h"
#include "platform/os/paths.h"
#include "platform/widgets/appearance.h"

namespace dms {
namespace {

constexpr QSize kFirstSize(680, 420);
constexpr int kButtonGap = 2;
constexpr int kGapAboveButtons = 5;
constexpr auto kPrintTable = "err_prn";

/// A line break at the very end starts no further line.
QStringList printedLines(const QString& text) {
    // CR LF stands first in the pattern, so that it counts as one break and not two.
    QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    // split() gives at least one entry, so last() is valid, and an empty text ends up with no
    // lines at all.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

frmkontroly::frmkontroly(Context& caller, Parameters parameters)
    : Form(caller, "frmkontroly"), loParam(std::move(parameters)) {
    setWindowIcon(QApplication::windowIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

void frmkontroly::createMembers() {
    edtError_ = new ceditbox(this, "edtError");
    auto* save = new ccmdsave(this, "ccmdSave");
    auto* printText = new ccmdobecny(this, "ccmdPrint", "prints.bmp", "KVU15");
    auto* leave = new ccmdstorno(this, "ccmdStorno");
    leave->setText(text("KVU59"));
    save->onClick = [this] { saveCopy(); };
    printText->onClick = [this] { print(); };
    setCancelButton(leave);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonGap);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(printText);
    buttons->addWidget(leave);
    auto* all = new QVBoxLayout(this);
    all->setSpacing(kGapAboveButtons);
    all->addWidget(edtError_, 1);
    all->addLayout(buttons);
}

bool frmkontroly::Init() {
    setWindowTitle(loParam.Caption);
    // The checks line their columns up with blanks.
    edtError_->setFont(suiteFont(loParam.fontname.value_or("Courier New"), font().pointSize()));
    // Has to undo what encode() did in ckontroly::show().
    edtError_->setValue(decode(context().files().readAll(loParam.lcFile)));
    resize(loParam.width.value_or(kFirstSize.width()), kFirstSize.height());
    // Works with the window's size, so the resize has to come first.
    place();
    if (loParam.windowstate == kMaximised)
        setWindowState(Qt::WindowMaximized);
    else if (loParam.windowstate == kMinimised)
        setWindowState(Qt::WindowMinimized);
    return true;
}

void frmkontroly::place() {
    const auto overMiddleOf = [this](const QRect& area) {
        return area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2);
    };
    const QWidget* form = loParam.loForm;
    // A form at (100, 100) sized 1000 by 700 puts a viewer of 680 by 420 at (260, 240). Without a
    // form the corner stays (0, 0), and its y of 0 selects the middle of the screen.
    const QPoint corner = form ? overMiddleOf({form->pos(), form->size()}) : QPoint();
    move(corner.y() == 0 ? overMiddleOf(screen()->availableGeometry()) : corner);
}

void frmkontroly::saveCopy() {
    const auto target = context().desktop.chooseFileToSave(
        {loParam.Caption, fileNameOf(loParam.lcFile), "Textové soubory (*.txt);;Vše (*)"});
    if (!target)
        return;
    context().files().copy(loParam.lcFile, *target);
    context().desktop.show({text("KVU74") + '\n' + *target, text("KVU75"), Icon::Information});
}

void frmkontroly::print() {
    const QString path = joinPath(context().configuration().cfl_temproot, QString(kPrintTable) + ".dbf");
    const KeepSelection selection(session());
    // Declared after the selection guard, so it runs first on leaving, also after an exception:
    // the table is closed and removed, and then the caller's work area is selected again.
    const auto removePrintTable = qScopeGuard([&] {
        session().close(kPrintTable);
        guarded([&] { removeTable(context().files(), path); });
    });
    session().close(kPrintTable);
    Cursor& table = session().createTable(path, {Structure::parse("pole C(250)")},
                                          {.exclusive = true, .outsideTransactions = true});
    for (const QString& line : printedLines(edtError_->value().text()))
        table.insert({{"pole", line}});
    table.first();
    // No alias is passed to the print dialog here, so the table has to be the selected one.
    session().select(kPrintTable);
    runPrintDialog(context(), {.lcCaption = loParam.Caption, .lcReport = "err_prn.frx", .loForm = this});
}

}  // namespace dms
