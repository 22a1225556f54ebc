/*
 * Sets up the stock item grids and decides what a key typed in them does. Enter presses the form's
 * edit button. A letter or digit starts a search, in one of two ways chosen by the form's
 * chkIncSearch box: ticked, the grid seeks in its own rows; otherwise the form's StockItemFinder
 * gets the text and the column. cgridkarty picks the column by its number, whereas cgridvlkarty
 * goes by the bound field, and so does not depend on a fixed layout.
 */
#include "servisw/forms/warehouse_grids/stock_grids.h"

#include "kvu_libs/classlbs/ccontrols/buttons/toolbars.h"
#include "platform/values/text.h"
#include "platform/widgets/data_control.h"
#include "servisw/forms/warehouse_grids/column_design.h"

namespace dms {
namespace {

// The second price has no source here, so the holding form must bind it. Column 6 is computed as
// skusy less srezer: 10 in stock with 3 reserved shows 7.
constexpr ColumnDesign kStockItems[] = {
    {1, "106135", 130, "sklad.sjkpov"},
    {2, "106129", 230, "sklad.snazev"},
    {3, "1061592", 105, "sklad.sprocena"},
    {cgridkarty::kSecondPriceColumn, "1061594", 100},
    {4, "106434", 80, "sklad.skusy"},
    {8, "106433", 45, "sklad.sjedno"},
    {6, "1061595", 90, "sklad.skusy-sklad.srezer"},
    {5, "1061593", 100, "sklad.srezer"},
    {7, "106138", 85, "sklad.smisto"},
};
constexpr int kAvailableColumn = 6;

void followRights(const SortingGrid& grid) {
    for (SortingColumn* each : grid.columns()) {
        each->llOption = true;
        each->lnpp_pos = 0;
    }
}

void pressEdit(const Grid& grid) {
    const auto* bar = findMember<ccmgedits5>(grid.form(), "ccmgEdits");
    // Going through the button keeps the grid in step with the form: while editing is disabled
    // there, Enter and double click do nothing.
    if (bar && bar->ccmdEdit->isEnabled())
        bar->ccmdEdit->Click();
}

bool searchesByTyping(const Grid& grid) {
    const auto* box = dynamic_cast<DataControl*>(neighbourOf(grid, "chkIncSearch"));
    // The box may hold a number or a logical, so both forms of a tick are accepted. A form without
    // the box counts as not ticked.
    return box && (box->value() == Value(1) || box->value() == Value(true));
}

void findThroughForm(const QString& text, SortingColumn* column) {
    // With no column, or on a form that is no StockItemFinder, the typed text is dropped without a
    // message.
    if (auto* finder = column ? column->grid().formAs<StockItemFinder>() : nullptr)
        finder->FindKarta(text, *column);
}

bool isBoundTo(const GridColumn& column, QStringView field) {
    const std::optional<FieldPath> path = FieldPath::parse(column.controlSource);
    // Compares the field and ignores the table, so sklad.sjkpov matches sjkpov.
    return path && sameName(path->field, field);
}

}  // namespace

cgridkarty::cgridkarty(QWidget* parent, const QString& name) : SortingGrid(parent, name) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAllowCellSelection(true);
    setRecordSource("sklad");
    applyColumnDesigns(*this, kStockItems);
    for (SortingColumn* each : columns())
        each->readOnly = true;
    column(kSecondPriceColumn).picture = "999999.99";
    column(kAvailableColumn).picture = "99999.99";
    followRights(*this);
}

QString cgridkarty::searchPrefix() const {
    return trim(context().warehouse().prefix);
}

void cgridkarty::Init() {
    SortingGrid::Init();
    // Makes the grid's cursor the selected one in the session, once the base is initialised.
    context().session.select(recordSource());
}

bool cgridkarty::KeyPress(const QKeyEvent& key) {
    if (isEnterKey(key)) {
        pressEdit(*this);
        return true;
    }
    const std::optional<QChar> typed = typedLetterOrDigit(key);
    SortingColumn* current = loAktColumn();
    if (!typed || !current)
        return false;

    if (searchesByTyping(*this)) {
        if (canSeekFrom(*current))
            grdfindret(*typed, *current);
    } else if (current->columnID == kPartNumberColumn) {
        // The warehouse prefix is put in front only when typing in the part number column: with
        // prefix AB, the key 7 searches for AB7.
        findThroughForm(searchPrefix() + *typed, current);
    } else {
        // From any column but the name, the search falls back to the part number, here without the
        // prefix. If a form has removed that column, the null makes findThroughForm do nothing.
        findThroughForm(
            *typed, current->columnID == kNameColumn ? current : designedColumn(*this, kPartNumberColumn));
    }
    return true;
}

void cgridkarty::CellDblClick(GridColumn&) {
    pressEdit(*this);
}

SortingColumn* cgridvlkarty::loFindCol() const {
    if (SortingColumn* chosen = designedColumn(*this, findColumnID_))
        return chosen;
    // The fields form the outer loop, so a part number column wins over a name column wherever the
    // two stand.
    for (const QStringView field : {u"sjkpov", u"snazev"}) {
        for (SortingColumn* each : columns()) {
            if (isBoundTo(*each, field))
                return each;
        }
    }
    return nullptr;
}

bool cgridvlkarty::grdkeypress(const QKeyEvent& key, const SortingColumn& column) {
    if (isEnterKey(key)) {
        pressEdit(*this);
        return true;
    }
    const std::optional<QChar> typed = typedLetterOrDigit(key);
    if (!typed)
        return false;

    // Must come before loFindCol, which prefers the column chosen this way. Typing in any other
    // column leaves the choice as it was.
    if (isBoundTo(column, u"sjkpov") || isBoundTo(column, u"snazev"))
        setFindColumn(column);
    SortingColumn* searched = loFindCol();
    if (!searchesByTyping(*this)) {
        findThroughForm(*typed, searched);
    } else if (searched && canSeekFrom(*searched)) {
        grdfindret(*typed, *searched);
        // Moves the focus to the column that was searched, which need not be the one typed in.
        focusColumn(*searched);
    }
    return true;
}

void cgridvlkarty::Init() {
    cgrid::Init();
    followRights(*this);
}

bool cgridvlkarty::KeyPress(const QKeyEvent& key) {
    const SortingColumn* current = loAktColumn();
    // Columns numbered above the limit, and a grid without a current column, keep the base's key
    // handling.
    return current && current->columnID <= kLastSearchingColumn ? grdkeypress(key, *current)
                                                                : cgrid::KeyPress(key);
}

}  // namespace dms
