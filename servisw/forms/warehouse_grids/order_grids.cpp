/*
 * Sets up the grids of purchase-order lines: a plain one over skobjed and one over skobjedzn for
 * choosing lines. Fixed tables give the columns their order, captions, widths and sources, and
 * Init() later sets what depends on the form, such as header colours. In the choosing grid, typing
 * in the first two columns seeks a line, and a double click anywhere on a cell, the tick included,
 * leads to CellDblClick and the form's edit action.
 */
#include "servisw/forms/warehouse_grids/order_grids.h"

#include <QMouseEvent>

#include "servisw/forms/warehouse_grids/column_design.h"

namespace dms {
namespace {

// A source may be an expression: column 7 shows skusy less sklv, so 10 and 4 give 6. Such a column
// has no field of its own to write to.
constexpr ColumnDesign kOrderLines[] = {
    {1, "106435", 85, "skobjed.czak"},
    {2, "106436", 90, "skobjed.kdo"},
    {3, "1061575", 85, "skobjed.kdy"},
    {4, "106437", 95, "skobjed.kobje"},
    {5, "1061599", 90, "skobjed.skusy"},
    {6, "106438", 75, "skobjed.sklv"},
    {7, "106439", 75, "skobjed.skusy-skobjed.sklv"},
    {8, "106440", 85, "skobjed.sklp"},
    {9, "106441", 100, "skobjed.kdyskl"},
    {10, "106442", 45, "skobjed.typob"},
};
constexpr int kOutstandingColumn = 7;

// The choice column is numbered 10 but stands first in the list and so at the left edge. Code that
// compares numbers must not take them for positions.
constexpr ColumnDesign kLinesToChoose[] = {
    {cgridobjed1::kChoiceColumn, nullptr, 60, "skobjedzn.zvol"},
    {1, "1062020", 125, "skobjedzn.sjkpov"},
    {2, "106129", 190, "skobjedzn.snazev"},
    {3, "106435", 80, "skobjedzn.czak"},
    {4, "1061575", 85, "skobjedzn.kdy"},
    {5, "106437", 95, "skobjedzn.kobje"},
    {6, "1061692", 80, "skobjedzn.skusy"},
    {7, "106438", 70, "skobjedzn.sklv"},
    {8, "106672", 50, "skobjedzn.kod_stav"},
    {9, "1061693", 45, "skobjedzn.typob"},
    {11, "1061698", 100, "skobjedzn.skusy*skobjedzn.scena"},
    {12, "106516", 160, "skobjedzn.spozn"},
    {13, nullptr, 140, "skobjedzn.dt_add"},
};
constexpr int kLastSearchedColumn = 2;
constexpr int kAmountColumn = 11;
constexpr int kLastShownColumn = 12;
constexpr int kAddedColumn = 13;

}  // namespace

cgridobjed::cgridobjed(QWidget* parent, const QString& name) : Grid(parent, name) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRecordSource("skobjed");
    applyColumnDesigns(*this, kOrderLines);
    column(kOutstandingColumn).picture = "99999.99";
}

cgridobjed1::cgridobjed1(QWidget* parent, const QString& name) : cjgrid(parent, name) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAllowCellSelection(true);
    setRecordSource("skobjedzn");
    applyColumnDesigns(*this, kLinesToChoose);
    column(kChoiceColumn).kind = GridColumn::Kind::Check;
    column(kChoiceColumn).cellCaption = context().text("106225");
    column(kAmountColumn).picture = "999999999.99";
    // Has to follow applyColumnDesigns, which blanks the caption of a column without a key.
    column(kAddedColumn).header.caption = "Datum + čas";
}

void cgridobjed1::Init() {
    cjgrid::Init();
    const QWidget* shape = neighbourOf(*this, "shpObjednavky");
    for (SortingColumn* each : columns()) {
        // Hides column 13 alone; its remaining settings are skipped, as they would not be seen.
        if (each->columnID > kLastShownColumn) {
            each->setVisible(false);
            continue;
        }
        if (shape)
            each->header.backColor = shape->palette().window().color();
        // One comparison sets both flags. Columns other than the choice become read-only and
        // resizable, while the choice stays editable at a fixed width.
        each->readOnly = each->resizable = each->columnID != kChoiceColumn;
    }
}

bool cgridobjed1::KeyPress(const QKeyEvent& key) {
    SortingColumn* current = loAktColumn();
    // Compares the column's number, so the search stays with part number and name even if the user
    // moves them. The choice column, number 10, goes to the base like the others.
    if (!current || current->columnID > kLastSearchedColumn)
        return cjgrid::KeyPress(key);
    const std::optional<QChar> typed = typedLetterOrDigit(key);
    if (typed && canSeekFrom(*current))
        grdfindret(*typed, *current);
    // A letter or digit counts as handled even when there is no order to seek in. Other keys are
    // reported as unhandled.
    return typed.has_value();
}

void cgridobjed1::CellDblClick(GridColumn&) {
    // A form that does not offer RecordActions gives null here, and the double click does nothing.
    if (auto* actions = formAs<RecordActions>())
        actions->recedit();
}

void cgridobjed1::mouseDoubleClickEvent(QMouseEvent* event) {
    // A plain grid takes a double click on a tick for two clicks.
    SortingColumn* choice = designedColumn(*this, kChoiceColumn);
    // The column's number() counts from 1 and the model index from 0, hence the subtraction. A
    // point outside the cells gives index -1 and goes to the base with the other clicks.
    if (choice && event->button() == Qt::LeftButton &&
        indexAt(event->position().toPoint()).column() == choice->number() - 1)
        runHook([&] { CellDblClick(*choice); });
    else
        cjgrid::mouseDoubleClickEvent(event);
}

}  // namespace dms
