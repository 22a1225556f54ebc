/*
 * Lays out a list whose rows each offer three options side by side, under captions of its own. The
 * container creates the grid and the captions and stacks them in two rows; the caption widths come
 * from the option width, the scroll bar and the frame, so that both parts line up. A changed
 * choice leaves the grid through reportChange(), with its new and its former value.
 */
#include "servisw/forms/warehouse_grids/three_way_choice.h"

#include <QBoxLayout>
#include <QScrollBar>

#include "servisw/forms/warehouse_grids/column_design.h"

namespace dms {
namespace {

constexpr ColumnDesign kThreeWayRows[] = {
    {grdoptsklpol::kLeadingColumn, nullptr, 40},
    {grdoptsklpol::kTextColumn, nullptr, 220},
    {grdoptsklpol::kChoiceColumn, nullptr, grdoptsklpol::kOptions* grdoptsklpol::kOptionWidth},
};
constexpr int kCaptionMargin = 4;

}  // namespace

grdoptsklpol::grdoptsklpol(QWidget* parent, const QString& name) : Grid(parent, name) {
    setHeaderHeight(0);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // so the options stay under their captions
    applyColumnDesigns(*this, kThreeWayRows);
    for (const int number : {kLeadingColumn, kTextColumn}) {
        column(number).enabled = false;
        column(number).foreColor = palette().text().color();
    }
    column(kTextColumn).readOnly = true;
    column(kTextColumn).stretch = true;
    column(kChoiceColumn).kind = GridColumn::Kind::Options;
    column(kChoiceColumn).optionCount = kOptions;
}

void grdoptsklpol::Init() {
    QPalette colours = palette();
    // Reads the parent's colour, so the grid must have a parent by now.
    colours.setColor(QPalette::Base, parentWidget()->palette().window().color());
    setPalette(colours);
}

void grdoptsklpol::CellChange(GridColumn& column, const Value& valueOnEntry) {
    reportChange({*this, column.value(), valueOnEntry, &column});
}

cntoptsklpol::cntoptsklpol(QWidget* parent, const QString& name)
    : ccontainer(parent, name),
      Shape1(new cshape3d(this, "Shape1")),
      Clabel1(new clabel(this, "Clabel1", context().text("106156"))),
      Clabel2(new clabel(this, "Clabel2", context().text("1061829"))),
      Clabel3(new clabel(this, "Clabel3", context().text("106292"))),
      Clabel4(new clabel(this, "Clabel4", context().text("106293"))),
      Grdoptsklpol1(new grdoptsklpol(this, "Grdoptsklpol1")) {
    auto* captions = new QHBoxLayout;
    // What the grid has to the right of its last option. As the right margin of the captions, it
    // keeps them from sliding over the scroll bar.
    const int behindOptions =
        Grdoptsklpol1->verticalScrollBar()->sizeHint().width() + Grdoptsklpol1->frameWidth();
    captions->setContentsMargins(2 * kCaptionMargin, kCaptionMargin, behindOptions, kCaptionMargin);
    captions->setSpacing(0);
    captions->addWidget(Clabel1, 1);
    // Three captions of 48 make the 144 of the choice column; Clabel1 takes the rest, as the text
    // column does.
    for (clabel* each : {Clabel2, Clabel3, Clabel4}) {
        each->setFixedWidth(grdoptsklpol::kOptionWidth);
        each->setAlignment(Qt::AlignCenter);
        captions->addWidget(each);
    }

    auto* cells = new QGridLayout(this);
    cells->setContentsMargins({});
    cells->setSpacing(0);
    // The frame shares its cell with the captions and was created before them, so it lies beneath.
    cells->addWidget(Shape1, 0, 0);
    cells->addLayout(captions, 0, 0);
    cells->addWidget(Grdoptsklpol1, 1, 0);
    cells->setRowStretch(1, 1);
}

}  // namespace dms
