#include "Didir214/forms/fluids_form.h"

#include <QBoxLayout>

#include "Didir214/forms/looks.h"
#include "Didir214/module/module_tables.h"

namespace dms {

void frmNaplne214::createMembers() {
    setWindowTitle("Provozní náplně");
    auto* heading =
        new Label(this, "lblNadpis", "Doplňte používané objednací číslo, pokud se liší od předepsaného");
    emphasise(*heading, 1.1);
    grdNaplne_ = new Grid(this, "grdNaplne");
    grd_nastav_sloupce();
    auto* cmdExit = addPictureButton(this, "cmdExit", " Návrat", "navrat.bmp", [this] { release(); });
    cmdExit->setToolTip("Ukončení práce s formulářem");
    setCancelButton(cmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grdNaplne_, 1);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(700, 400);
}

void frmNaplne214::grd_nastav_sloupce() {
    addShownColumn(*grdNaplne_, "Předepsané číslo", "objcis", 22);
    GridColumn& used = addShownColumn(*grdNaplne_, "Používané číslo", "sjkpov", 22);
    used.readOnly = false;
    used.picture = "@!";
    used.style = [](const Row&) { return CellLook{.bold = true}; };
    addShownColumn(*grdNaplne_, "Název", "snazev", 0);
    for (GridColumn* column : grdNaplne_->columnsInOrder())
        column->movable = column->resizable = false;
}

bool frmNaplne214::Init() {
    Cursor& fluids = session().select(kFluidsTable);
    fluids.setOrder({"objcis"});
    fluids.first();
    grdNaplne_->setRecordSource(kFluidsTable);
    grdNaplne_->focusColumn(grdNaplne_->column(2));
    return true;
}

}  // namespace dms
