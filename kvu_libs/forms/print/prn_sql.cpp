/*
 * Builds the common part of a print dialog and ties its controls to the fields of choices, so that
 * the dialog's actions read plain values instead of widgets. Load collects the printers first,
 * since the printer list is filled from them when the controls are created. Changes of printer or
 * page range call refresh, and the handlers set here then update the port label and the page
 * spinners. The layouts stay reachable through members, which lets a derived dialog add its own
 * frames and buttons.
 */
#include "kvu_libs/forms/print/prn_sql.h"

#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "platform/widgets/bound_members.h"

namespace dms {
namespace {

constexpr int kMostCopies = 999;
constexpr int kLastPage = 9999;
constexpr int kPrinterListWidth = 260;
constexpr int kButtonWidth = 120;

}  // namespace

// Looks the chosen name up in lacPrinters. A name that is not in the list gives an empty port,
// just as no choice does.
QString prn_sql::lcPathPrint() const {
    const auto chosen = std::ranges::find(lacPrinters, choices.lcPrinter, &InstalledPrinter::name);
    return chosen == lacPrinters.end() ? QString() : chosen->port;
}

bool prn_sql::Load() {
    // Without a printer service the list stays empty and the dialog still loads.
    if (context().printers)
        lacPrinters = context().printers->installed();
    return true;
}

void prn_sql::createMembers() {
    auto* whole = new QHBoxLayout(this);
    whole->setSpacing(10);
    // settings_ must exist before createPrinterFrame, which puts its frame there. The stretch of 1
    // gives the spare width to the frames rather than to the column of buttons.
    whole->addLayout(settings_ = new QVBoxLayout, 1);
    createPrinterFrame();

    auto* row = new QHBoxLayout;
    settings_->addLayout(row);
    createRangeFrame(*row);
    QVBoxLayout& orientation = addFrame(*row, "Label8", "KVU479");
    auto* opgOrient =
        new coptiongroup(orientation.parentWidget(), "opgOrient", {text("KVU467"), text("KVU468")});
    opgOrient->setControlSource(boundTo(choices.orientation));
    orientation.addWidget(opgOrient);
    orientation.addStretch();

    auto* column = new QVBoxLayout;
    whole->addLayout(column);
    createButtons(*column);
}

// The returned layout belongs to the new frame, so callers get the frame back through
// parentWidget() and use it as the parent of their controls.
QVBoxLayout& prn_sql::addFrame(QBoxLayout& layout, const QString& heading, const QString& key) {
    auto* frame = new cshape10c(this);
    layout.addWidget(frame);
    auto* inside = new QVBoxLayout(frame);
    auto* label = new clabelbold(frame, heading, text(key));
    label->llSpace = false;
    inside->addWidget(label);
    return *inside;
}

ccmdobecny* prn_sql::addButton(QBoxLayout& layout, const QString& name, const QString& picture,
                               const QString& caption) {
    auto* button = new ccmdobecny(this, name, picture);
    button->setText(caption);
    button->setMinimumWidth(kButtonWidth);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout.addWidget(button);
    return button;
}

void prn_sql::createPrinterFrame() {
    QVBoxLayout& inside = addFrame(*settings_, "Label1", "KVU470");
    QWidget* frame = inside.parentWidget();
    auto* lines = new QFormLayout;
    inside.addLayout(lines);

    cmbPrinter = new ccombobox(frame, "cmbPrinter");
    std::vector<Choice> names;
    for (const InstalledPrinter& printer : lacPrinters)
        names.push_back({.text = printer.name});
    cmbPrinter->setChoices(std::move(names));
    cmbPrinter->setControlSource(boundTo(choices.lcPrinter));
    cmbPrinter->setMinimumWidth(kPrinterListWidth);
    cmbPrinter->onChange = [this] { refresh(); };
    // Kept as a member so that a derived dialog can put a control beside the printer list, which
    // takes the spare width.
    printerRow_ = new QHBoxLayout;
    printerRow_->addWidget(cmbPrinter, 1);
    lines->addRow(new clabel(frame, "Label2", text("KVU471")), printerRow_);

    auto* lblUmisteni = new clabel(frame, "lblUmisteni", text("KVU477"));
    // Runs on each refresh, which a change of printer triggers. The text is cut on the left to 390
    // pixels (260 * 3 / 2), so the end of a long port stays readable.
    lblUmisteni->onRefresh = [this, lblUmisteni] {
        lblUmisteni->setText(
            lblUmisteni->fontMetrics().elidedText(lcPathPrint(), Qt::ElideLeft, kPrinterListWidth * 3 / 2));
        // The tooltip carries the uncut port. It is escaped because Qt would otherwise show text
        // that looks like HTML as formatted text.
        lblUmisteni->setToolTip(lcPathPrint().toHtmlEscaped());
    };
    lines->addRow(new clabel(frame, "Label6", text("KVU477")), lblUmisteni);

    spnPKop = new cspinner(frame, "spnPKop", boundTo(choices.copies));
    spnPKop->setRange(1, kMostCopies);
    spnPKop->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lines->addRow(new clabel(frame, "Label7", text("KVU478")), spnPKop);
}

void prn_sql::createRangeFrame(QBoxLayout& row) {
    QVBoxLayout& inside = addFrame(row, "Label3", "KVU472");
    QWidget* frame = inside.parentWidget();
    Optiongroup1 = new coptiongroup(frame, "Optiongroup1", {text("KVU473"), text("KVU474")});
    Optiongroup1->setControlSource(boundTo(choices.pages));
    Optiongroup1->onChange = [this] { refresh(); };
    inside.addWidget(Optiongroup1);

    auto* range = new QHBoxLayout;
    inside.addLayout(range);
    // Makes one end of the range. page must be a field of choices, not a local, because the
    // spinner stays bound to it after this method returns.
    const auto addEnd = [&](const QString& label, const QString& key, const QString& name, int& page) {
        range->addWidget(new clabel(frame, label, text(key)));
        auto* spinner = new cspinner(frame, name, boundTo(page));
        spinner->setRange(1, kLastPage);
        // Captures the spinner by value, as the handler outlives this call. Both conditions count:
        // a derived dialog may disable the whole group while the range is still the chosen option.
        spinner->onRefresh = [this, spinner] {
            spinner->setEnabled(Optiongroup1->isEnabled() && choices.pages == PrintChoices::kPageRange);
        };
        range->addWidget(spinner);
        return spinner;
    };
    range->addSpacing(20);
    cspinner* SpnOd = addEnd("Label4", "KVU475", "SpnOd", choices.firstPage);
    addEnd("Label5", "KVU476", "SpnDo", choices.lastPage);
    SpnOd->onChange = [this] {
        // Keeps the range from turning round when its start moves: with pages 1 to 3, a new start
        // of 7 makes it 7 to 7, while an end of 9 would stay. The refresh then shows the changed
        // end.
        choices.lastPage = std::max(choices.lastPage, choices.firstPage);
        refresh();
    };
    range->addStretch();
}

void prn_sql::createButtons(QVBoxLayout& column) {
    // actions_ sits above the stretch, so buttons that a derived dialog adds later line up under
    // these two, and the closing button stays at the bottom.
    column.addLayout(actions_ = new QVBoxLayout);
    actions_->setSpacing(2);
    cmdPrint = addButton(*actions_, "cmdPrint", "print", text("KVU15"));
    cmdPreview = addButton(*actions_, "cmdPreview", "preview", text("KVU469"));
    column.addStretch();
    auto* cmdKonec = addButton(column, "cmdKonec", "exits", text("KVU59"));
    cmdKonec->onClick = [this] { release(); };
    setDefaultButton(cmdPrint);
    setCancelButton(cmdKonec);
}

}  // namespace dms
