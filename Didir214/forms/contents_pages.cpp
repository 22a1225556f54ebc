/*
 * Builds the three pages of the contents form, with a grid over the matching list on each of them.
 * addList comes first on a page, since it creates the layout and the tick column that the other
 * helpers build on. Ticks, rates, models and action buttons work through the form's act, so the
 * whole form is refreshed after them. Buttons and notes read their state again in onRefresh, and
 * the choice boxes are filled by the show functions. The callbacks hold references to the form and
 * its inspection, which therefore have to outlive the controls' use.
 */
#include "Didir214/forms/contents_pages.h"

#include <QBoxLayout>

#include "Didir214/contents/mechanics.h"
#include "Didir214/forms/looks.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/controls/choices.h"

namespace dms {
namespace {

// Taller than a list row, because the operation texts are shown in multi-line columns.
constexpr int kOperationRowHeight = 58;
constexpr int kListRowHeight = 26;
constexpr QColor kBandColour{243, 246, 250};
constexpr auto kQuantityMask = "999 999.99";
constexpr int kRateCharacters = 40;  // a rate, the currency and a name of 25 characters

/// The page's grid, with the tick as its first column, in the page's new layout.
Grid& addList(Page& page, const QString& name, const WorkList& list) {
    auto* grid = new Grid(&page, name);
    grid->setRecordSource(list.rows().alias());
    grid->setRowHeights(kListRowHeight);
    // The tick must stay the first column: addState and fillMaterialPage reach it as column(1).
    grid->addColumn({}, "provest", 32).kind = GridColumn::Kind::Check;
    (new QVBoxLayout(&page))->addWidget(grid, 1);
    // Selects the cursor of the page that comes to the front, so the session's selection follows
    // the visible list.
    page.onActivate = [grid] { grid->context().session.select(grid->recordSource()); };
    return *grid;
}

/// Makes the tick act on the list, and adds the column of the state.
void addState(frmObsahProhlidky214& form, Grid& grid, OrderList& list, CellLook (*look)(const Row&)) {
    // mark() is not told which row was ticked; it has to find that out from the list itself.
    grid.column(1).onChange = [&form, &list] { form.act([&list] { list.mark(); }); };
    GridColumn& state = addShownColumn(grid, "Stav", "akce", 15);
    state.alignment = Qt::AlignCenter;
    state.style = look;
}

void addPrice(frmObsahProhlidky214& form, Grid& grid, const QString& caption, const QString& mask) {
    GridColumn& price = addShownColumn(grid, caption, "cena", 14);
    // Has to be switched off here for the user to be able to type a price.
    price.readOnly = false;
    price.picture = mask;
    price.suffix = currencySuffix(form.context());
    // Refreshes just the price control instead of the whole form. It is looked up by name at the
    // time of the edit, because the form creates the price panel after the pages.
    price.onChange = [&form] { findMember<Control>(form, "cntCena")->refresh(); };
}

/// The row below a list, which begins with the buttons that tick and untick all of it.
QHBoxLayout& addToolRow(frmObsahProhlidky214& form, Page& page, OrderList& list) {
    auto* tick = addPictureButton(&page, "cmdVse", {}, "Zaskrtnout.bmp",
                                  [&form, &list] { form.act([&list] { list.tickAll(); }); });
    tick->setToolTip("Zaškrtnout vše");
    // Evaluated at each refresh, so the button follows the ticks that the user or the other button
    // has changed.
    tick->onRefresh = [tick, &list] { tick->setEnabled(list.canTickAll()); };
    auto* untick = addPictureButton(&page, "cmdNic", {}, "Odskrtnout.bmp",
                                    [&form, &list] { form.act([&list] { list.untickAll(); }); });
    untick->setToolTip("Zrušit zaškrtnutí všeho");
    untick->onRefresh = [untick, &list] { untick->setEnabled(list.canUntickAll()); };

    auto* row = new QHBoxLayout;
    row->addWidget(tick);
    row->addWidget(untick);
    // The cast relies on the QVBoxLayout that addList has given the page. The row is appended
    // below whatever the page holds so far.
    static_cast<QBoxLayout*>(page.layout())->addLayout(row);
    return *row;
}

// Adds a caption and a box named after the choice: "Sazba" gives lblSazba and cmbSazba.
ComboBox& addChoice(Page& page, QBoxLayout& row, const QString& name, const QString& caption) {
    row.addSpacing(8);
    row.addWidget(new Label(&page, "lbl" + name, caption));
    auto* box = new ComboBox(&page, "cmb" + name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row.addWidget(box);
    return *box;
}

void showRates(ComboBox& cmbSazba, const LabourRates& rates) {
    std::vector<Choice> choices;
    // The value is the number of choices before the insertion, thus the rate's position: 0 for the
    // first, 1 for the second. chooseRate gets this position back.
    for (const LabourRate& rate : rates.rates())
        choices.push_back({rate.popis, choices.size()});
    cmbSazba.setChoices(choices);
    cmbSazba.setValue(rates.chosenRate);
}

void showModels(ComboBox& cmbModel, const LabourRates& rates) {
    // The separator does not shift the values: the model at position 1 is the third item in the
    // box but keeps the value 1. The model list must not be empty, because its first item is taken
    // without a test.
    std::vector<Choice> choices{{rates.models().first(), 0}, {.separator = true}};
    for (qsizetype position = 1; position < rates.models().size(); ++position)
        choices.push_back({rates.models()[position], position});
    cmbModel.setChoices(choices);
    cmbModel.setValue(rates.chosenModel);
}

void addRateChoices(frmObsahProhlidky214& form, Page& page, QBoxLayout& row) {
    Inspection& inspection = form.inspection();
    // The box is missing when the settings hide the model, so the pointer may be null. The rate
    // box is added in either case.
    ComboBox* cmbModel = inspection.rates.modelIsShown() ? &addChoice(page, row, "Model", "Model:") : nullptr;
    ComboBox& cmbSazba = addChoice(page, row, "Sazba", "Sazba:");
    // Wide enough for the rates of every model, so that choosing another model moves nothing.
    cmbSazba.setMinimumContentsLength(kRateCharacters);
    showRates(cmbSazba, inspection.rates);
    cmbSazba.onChange = [&] { form.act([&] { inspection.chooseRate(cmbSazba.value().number().toInt()); }); };
    if (!cmbModel)
        return;
    showModels(*cmbModel, inspection.rates);
    // cmbModel is a local pointer and is captured by value, since it is gone when the callback
    // runs. The other names are references to objects that live on after this function.
    cmbModel->onChange = [&, cmbModel] {
        form.act([&] { inspection.chooseModel(cmbModel->value().number().toInt()); });
        // Another model can bring other rates, so the rate box is filled again once act has
        // finished. It is filled even if the action failed, from whatever the list then holds.
        showRates(cmbSazba, inspection.rates);
    };
}

void addMechanicChoice(Inspection& inspection, Page& page, QBoxLayout& row) {
    // The value 0 stands for no mechanic and is also what the box starts with.
    std::vector<Choice> choices{{"...neuveden", 0}, {.separator = true}};
    // Those of other branches come last, apart from this branch's own, if it has any.
    bool lastWasHere = false;
    for (const Mechanic& mechanic : napln_cmb_mechanik_new(inspection.context())) {
        // exchange returns the previous state and stores the new one, so the line is added once,
        // on the step from this branch to another. With here, here, other, other it comes before
        // the third. If the list starts with another branch, no line is added beside the one
        // above.
        if (std::exchange(lastWasHere, mechanic.ofThisBranch) && !mechanic.ofThisBranch)
            choices.push_back({.separator = true});
        // The last value is false for mechanics of other branches, who are listed but cannot be
        // chosen.
        choices.push_back({mechanic.caption, mechanic.zak_os_cislo, mechanic.ofThisBranch});
    }
    ComboBox& cmbMechanik = addChoice(page, row, "Mechanik", "Mechanik:");
    cmbMechanik.setChoices(choices);
    cmbMechanik.setValue(0);
    cmbMechanik.onChange = [&] { inspection.mechanic = cmbMechanik.value().number().toInt(); };
}

/// Shades every other operation, so that the rows of its assemblies are seen to belong to it.
std::function<CellLook(const Row&)> operationBands(const OperationList& list) {
    QSet<RecordNumber> shaded;
    bool shade = true;
    list.rows().forEach([&](const Row& row) {
        // The shade flips on a row that has an operation text and stays on rows with an empty one.
        // For the texts "A", "", "B" the first two rows are plain and the third is shaded, because
        // the initial true is flipped by the first row.
        shade ^= !row.text("uk_popis").isEmpty() || row.value("uk_popis").isNull();  // null: a missing text
        if (shade)
            shaded.insert(row.recordNumber());
    });
    // The set is local and is therefore captured by value. It is worked out once, so the bands
    // hold only as long as the rows keep their record numbers.
    return [shaded](const Row& row) {
        return CellLook{.back = shaded.contains(row.recordNumber()) ? kBandColour : QColor()};
    };
}

void addErrorNotes(Page& page, const MaterialList& list) {
    auto* meaning =
        new Label(&page, "lblChyba1",
                  "U takto označené položky nesouhlasí zarezervované množství v souboru rezervací se "
                  "stejným údajem na její skladové kartě.");
    meaning->setFixedHeight(kListRowHeight);
    setBackColor(*meaning, iBackColorChyba);
    auto* advice = new Label(&page, "lblChyba2", "Proveďte ve skladu kontrolu rezervací.");
    advice->setBold(true);
    for (Label* note : {meaning, advice}) {
        note->setIndent(6);
        // Both notes appear and disappear together, as reloading or reserving the material can
        // change the error state.
        note->onRefresh = [note, &list] { note->setVisible(list.lBylaNekdeChyba()); };
        page.layout()->addWidget(note);
    }
}

}  // namespace

void fillOperationsPage(frmObsahProhlidky214& form, Page& page) {
    Grid& grid = addList(page, "grdUkony", form.inspection().operations);
    grid.setHeaderHeight(0);
    // Replaces the lower row height that addList has set.
    grid.setRowHeights(kOperationRowHeight);
    grid.setShowGrid(false);
    grid.rowStyle = operationBands(form.inspection().operations);
    GridColumn& operation = addShownColumn(grid, {}, "uk_popis", 60);
    operation.style = [](const Row&) { return CellLook{.bold = true}; };
    addShownColumn(grid, {}, "bod", 3).alignment = Qt::AlignCenter;
    GridColumn& assembly = addShownColumn(grid, {}, "us_popis", 0);
    // `operation` is used again after further columns were added, so the reference from
    // addShownColumn has to stay valid while the grid grows.
    for (GridColumn* text : {&operation, &assembly}) {
        text->kind = GridColumn::Kind::MultiLine;
        text->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void fillLabourPage(frmObsahProhlidky214& form, Page& page) {
    LabourList& list = form.inspection().labour;
    Grid& grid = addList(page, "grdPozice", list);
    grid.rowStyle = labourRowLook;
    addState(form, grid, list, labourStateLook);
    addShownColumn(grid, "Kód", "bpol", 14);
    addShownColumn(grid, "Popis", "btext1", 0);
    addShownColumn(grid, "Norma", "bnh", 9).picture = kQuantityMask;
    addShownColumn(grid, "MJ", "bmj", 5);
    addPrice(form, grid, "Cena", "999 999.99");

    QHBoxLayout& row = addToolRow(form, page, list);
    addRateChoices(form, page, row);
    addMechanicChoice(form.inspection(), page, row);
    row.addStretch();
    // After a successful action the focus goes to the grid of the same page.
    row.addWidget(addActionButton(form, &page, "cmdVykazat", &InspectionActions::bookingFace,
                                  &InspectionActions::cmdVykazat, [&grid] { return &grid; }));
}

void fillMaterialPage(frmObsahProhlidky214& form, Page& page) {
    MaterialList& list = form.inspection().material;
    Grid& grid = addList(page, "grdMaterial", list);
    grid.rowStyle = materialRowLook;
    // Locks the tick on rows where it may not be changed, and keeps its cell white whatever colour
    // materialRowLook gives the row. addState sets only onChange on this column, so the style is
    // kept.
    grid.column(1).style = [](const Row& row) {
        return CellLook{.back = Qt::white, .enabled = MaterialList::canChangeTick(row)};
    };
    addState(form, grid, list, materialStateLook);
    addShownColumn(grid, "Výr. číslo", "sjkpov", 16);
    addShownColumn(grid, "Název", "snazev", 0);
    addShownColumn(grid, "Množství", "skusy", 10).picture = kQuantityMask;
    addShownColumn(grid, "MJ", "sjedno", 5);
    addShownColumn(grid, "Skladem", "skladem", 10).picture = kQuantityMask;
    GridColumn& available = addShownColumn(grid, "Dispo", "dispo", 11);
    available.picture = kQuantityMask;
    // A row in error shows a text in place of the available quantity, which cannot be relied on
    // there.
    available.style = [](const Row& row) {
        return MaterialList::isInError(row) ? CellLook{.text = "nezjištěno"} : CellLook{};
    };
    // This is the price of one unit, unlike the price on the labour page.
    addPrice(form, grid, "Cena za MJ", "99 999.99");

    // Added before the tool row, so the notes appear between the grid and the buttons.
    addErrorNotes(page, list);
    QHBoxLayout& row = addToolRow(form, page, list);
    row.addStretch();
    row.addWidget(addActionButton(form, &page, "cmdRezervovat", &InspectionActions::materialFace,
                                  &InspectionActions::cmdRezervovat, [&grid] { return &grid; }));
}

Button* addActionButton(frmObsahProhlidky214& form, QWidget* parent, const QString& name,
                        ButtonFace (InspectionActions::*face)() const, void (InspectionActions::*click)(),
                        std::function<QWidget*()> nextStep) {
    // The face is read through a new InspectionActions object at each use. Nothing can be kept in
    // such an object between a click and the next refresh.
    auto* button = addPictureButton(parent, name, {}, (form.actions().*face)().picture, {});
    button->onClick = [&form, face, click, next = std::move(nextStep)] {
        // The caption serves as the sign of success: if it is the same after the action, nothing
        // was achieved and the focus stays where it is.
        const QString before = (form.actions().*face)().caption;
        form.act([&] { (form.actions().*click)(); });
        if ((form.actions().*face)().caption == before)
            return;
        // Asked only after act has refreshed the form, because the action may just have enabled or
        // hidden the target. A missing, hidden or disabled one is skipped.
        if (QWidget* step = next(); step && step->isVisible() && step->isEnabled())
            step->setFocus();
    };
    QFont font = button->font();
    // Bold is set before the minimum width is measured, since the width is taken from the font the
    // button then has.
    font.setBold(true);
    button->setFont(font);
    button->setMinimumWidth(22 *
                            button->fontMetrics().horizontalAdvance(u'0'));  // no face moves its neighbours
    // Applies the whole face anew, so that caption, tip, picture and enabled state change
    // together.
    button->onRefresh = [&form, button, face] {
        const ButtonFace now = (form.actions().*face)();
        button->setText(now.caption);
        button->setToolTip(now.toolTip);
        button->setPicture(now.picture);
        button->setEnabled(now.enabled);
    };
    return button;
}

}  // namespace dms
