/*
 * Builds the panel that shows a tickable list: a grid, a search bar, and two buttons of which one
 * is offered at a time. Two free functions supply the column designs for orders and for order
 * lines. The constructor connects the widgets but lays out no columns; restoreColumns does that,
 * and can be run again to bring the design back. Clicks, the space key and the buttons all change
 * ticks through the TickList and then refresh the grid. A design must start with the tick column,
 * because restoreColumns makes column 1 the check column and fixes it.
 */
#include "checks/orders/order_panel.h"

#include <QBoxLayout>
#include <QKeyEvent>

#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "kvu_libs/classlbs/cforms/columns/column_set.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/grid/cell_painter.h"

namespace dms {
namespace {

constexpr int kMakeWithCampaigns = 7;
constexpr int kGap = 2;

}  // namespace

/// Order numbers, states and campaign codes are read whole; names and notes take the width they are given.
int wholeCodeWidth(const SortingColumn& column) {
    // Zero means that no width is demanded, and restoreColumns then keeps the designed one. That
    // holds for check columns, columns without a field, fields that aren't text, and texts longer
    // than kLongestCode.
    const Field* field = column.field();
    if (column.kind != GridColumn::Kind::Text || !field || field->valueType() != Value::Type::Text ||
        field->width > kLongestCode)
        return 0;
    // A column without a font of its own is measured in the grid's font, so the row font has to be
    // set before this is called.
    const QFontMetrics metrics(column.font.value_or(column.grid().font()));
    return std::max(column.fittingWidth(), codeWidth(metrics, field->width) + 2 * CellPainter::kPadding + 1);
}

std::vector<TickListPanel::Column> orderColumns(int make) {
    // The lower-case name in some entries is the sort tag and has to match a tag that
    // makeOrderView defines, such as kobje or kdy.
    std::vector<TickListPanel::Column> columns{
        {{}, "KVU10058", "VCSKOBJHL.ZVOL", 20},
        {"KVU10082", "KVU10083", "VCSKOBJHL.KOBJE", 80, "kobje"},
        {"KVU10084", "KVU10085", "VCSKOBJHL.SRADOK", 30},
        {"KVU10086", "KVU10087", "VCSKOBJHL.KDY", 90, "kdy"},
        {"KVU10055", "KVU10073", "VCSKOBJHL.KDO", 100, "kdo"},
    };
    // Both branches show TYPOB, under different captions. The make with campaigns ends up with
    // nine columns, any other with seven, and C_DODA is added afterwards so that it comes last in
    // both.
    if (make == kMakeWithCampaigns) {
        columns.push_back({"KVU10088", "KVU10089", "VCSKOBJHL.TYPOB", 30});
        columns.push_back({"KVU10090", "KVU10090", "VCSKOBJHL.TRADE", 50});
        columns.push_back({"KVU10091", "KVU10092", "VCSKOBJHL.CAMP_CODE", 50});
    } else {
        columns.push_back({"KVU10093", "KVU10094", "VCSKOBJHL.TYPOB", 30});
    }
    columns.push_back({"KVU10053", {}, "VCSKOBJHL.C_DODA", 300, "c_doda"});
    return columns;
}

std::vector<TickListPanel::Column> orderLineColumns() {
    // The ninth column is an expression and not a field: it shows the same product that fillLines
    // adds to the total, in the format of its own picture. No column here has a sort tag.
    return {
        {{}, "KVU10058", "VCSKOBJED.ZVOL_A", 20},
        {"KVU10059", "KVU10060", "VCSKOBJED.SRADOK", 35},
        {"KVU10061", "KVU10062", "VCSKOBJED.CZAK", 80},
        {"KVU10063", "KVU10064", "VCSKOBJED.SJKPOV", 110},
        {"KVU221", "KVU10065", "VCSKOBJED.SNAZEV", 170},
        {"KVU10066", "KVU10067", "VCSKOBJED.SKUSY", 50},
        {"KVU10068", "KVU10069", "VCSKOBJED.SKLV", 50},
        {"KVU10070", "KVU10071", "VCSKOBJED.SCENA", 70},
        {"KVU10072", {}, "VCSKOBJED.SCENA*VCSKOBJED.SKUSY", 70, {}, "9999999.99"},
        {"KVU10055", "KVU10073", "VCSKOBJED.KDO", 80},
        {"KVU10074", "KVU10075", "VCSKOBJED.SPOZN", 120},
    };
}

TickListPanel::TickListPanel(QWidget* parent, const TickList& list, std::vector<Column> columns,
                             FindKeys keys)
    : ccontainer(parent, "cntList"),
      list(list),
      findKeys(std::move(keys)),
      grid(new cgrid(this, "Cgrid1")),
      findBar(new find_cnt(this)),
      footer(new QHBoxLayout),
      columns_(std::move(columns)),
      selectAll_(new cmdselectall(this, "cmdSelectAll")),
      unselectAll_(new cmdunselectall(this, "cmdUnselectAll")) {
    new cntordermark(this);
    grid->setRecordSource(list.rows.alias());
    // A double click runs the same handler as a click, so it toggles the tick as well.
    grid->onCellClick = grid->onCellDblClick = [this](GridColumn& column) { toggleByClick(column); };
    grid->onKeyPress = [this](const QKeyEvent& key) { return toggleByKey(key); };
    grid->onColumnsShifted = [this] { findBar->refrfind(); };
    selectAll_->onClick = [this] { tickAll(true); };
    unselectAll_->onClick = [this] { tickAll(false); };
    // Both buttons get the width of the wider one, so the footer doesn't shift when one takes the
    // other's place.
    const int widest = std::max(selectAll_->sizeHint().width(), unselectAll_->sizeHint().width());
    for (Button* button : {selectAll_, unselectAll_}) {
        button->setFixedWidth(widest);
        footer->addWidget(button);
    }
    offerSelectAll(true);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins({});
    rows->setSpacing(kGap);
    rows->addWidget(grid, 1);
    rows->addWidget(findBar);
    rows->addLayout(footer);
}

void TickListPanel::restoreColumns() {
    const auto textOf = [this](const QString& key) { return key.isEmpty() ? key : context().text(key); };
    const ColumnFonts fonts = ColumnFonts::defaults();
    // Comes before the loop, because wholeCodeWidth may measure with the grid's font.
    setRowFont(*grid, fonts.rows);
    grid->setColumnCount(static_cast<int>(columns_.size()));
    int number = 0;
    for (const Column& design : columns_) {
        // Grid columns are numbered from 1, so the counter is raised before use and the first
        // design becomes the check column.
        SortingColumn& column = grid->column(++number);
        column.controlSource = design.source;
        column.kind = number == 1 ? GridColumn::Kind::Check : GridColumn::Kind::Text;
        column.picture = design.picture;
        column.lcOrder = design.tag;
        column.lcPopis = textOf(design.tip);
        column.llProperties = number > 1;
        column.header = {textOf(design.caption),          column.lcPopis, fonts.header, kLightColour, {},
                         Qt::AlignLeft | Qt::AlignVCenter};
        // The source and kind must be set by now, as wholeCodeWidth reads them. A design width of
        // 80 grows to 96 if the code needs 96, and stays 80 if it needs 60.
        column.setWidth(std::max(design.width, wholeCodeWidth(column)));
        column.setVisible(true);
        column.setColumnOrder(number);
    }
    grid->lncolfix = 1;
    // Keeps the user from dragging the tick column away from the first place.
    grid->column(1).movable = false;
    grid->refresh();
}

void TickListPanel::toggleByClick(const GridColumn& column) {
    if (column.kind == GridColumn::Kind::Check) {
        // Acts on the list's current row, not on a row passed in; setTick does nothing when there
        // is none.
        list.setTick(!list.isTicked());
        grid->refresh();
    }
}

// Returns true only for the space key, which tells the grid that the key has been dealt with.
bool TickListPanel::toggleByKey(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Space)
        return false;
    list.setTick(!list.isTicked());
    // A step beyond the last row is taken back: on row 5 of 5 the tick changes and row 5 stays
    // current.
    if (spaceMovesOn && !list.rows.next())
        list.rows.last();
    grid->refresh();
    return true;
}

void TickListPanel::tickAll(bool ticked) {
    list.tickAll(ticked);
    // The focus goes to the grid before the buttons are swapped, so that it doesn't rest on the
    // one about to be hidden.
    grid->setFocus();
    // After everything is ticked only unticking is offered, and the other way round.
    offerSelectAll(!ticked);
    grid->refresh();
}

// The focus is noted before the visibility changes, because Qt moves it on when the focused widget
// is hidden, and the test would then come too late.
void TickListPanel::offerSelectAll(bool offered) {
    // The button that takes the place of the one pressed would undo it: the list is where work goes on.
    const bool pressedByKey = selectAll_->hasFocus() || unselectAll_->hasFocus();
    selectAll_->setVisible(offered);
    unselectAll_->setVisible(!offered);
    if (pressedByKey)
        grid->setFocus();
}

}  // namespace dms
