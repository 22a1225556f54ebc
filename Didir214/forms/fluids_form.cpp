/*
 * Lets the workshop's numbers be edited directly in the open fluids table through a grid. Typing
 * changes only the buffered row; writeCell() commits it when the grid moves to another cell or
 * loses the focus. Init() binds the grid after createMembers() has built it, and Destroy() writes
 * the last entry before it ends the buffering and the binding. Each commit is final, as the form
 * keeps no earlier values.
 */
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
    grd_nastav_vlastnosti();
    auto* cmdExit = addPictureButton(this, "cmdExit", " Návrat", "navrat.bmp", [this] { release(); });
    cmdExit->setToolTip("Ukončení práce s formulářem");
    setCancelButton(cmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grdNaplne_, 1);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(700, 400);
}

void frmNaplne214::grd_nastav_vlastnosti() {
    grdNaplne_->onAfterRowColChange = grdNaplne_->onLostFocus = [this] { writeCell(); };
    grd_nastav_sloupce();
}

void frmNaplne214::grd_nastav_sloupce() {
    addShownColumn(*grdNaplne_, "Předepsané číslo", "objcis", 22);
    GridColumn& used = addShownColumn(*grdNaplne_, "Používané číslo", "sjkpov", 22);
    // addShownColumn() makes its columns read-only, so this is the one column that accepts input;
    // the picture turns it into capitals.
    used.readOnly = false;
    used.picture = "@!";
    used.style = [](const Row&) { return CellLook{.bold = true}; };
    addShownColumn(*grdNaplne_, "Název", "snazev", 0);
    for (GridColumn* column : grdNaplne_->columnsInOrder())
        column->movable = column->resizable = false;
}

void frmNaplne214::grd_nastav_zdroj(int tiAkce) {
    if (tiAkce != 1) {
        grdNaplne_->setRecordSource({});
        return;
    }
    Cursor& fluids = session().select(kFluidsTable);
    // The grid writes with every key. Other workstations must not reserve under a half-typed number.
    fluids.setBuffering(Buffering::PessimisticRow);
    fluids.setOrder({"objcis"});
    fluids.first();
    grdNaplne_->setRecordSource(kFluidsTable);
}

bool frmNaplne214::Init() {
    grd_nastav_zdroj();
    grdNaplne_->focusColumn(grdNaplne_->column(2));
    return true;
}

void frmNaplne214::writeCell() {
    session().cursor(kFluidsTable).commit();
}

void frmNaplne214::Destroy() {
    Cursor& fluids = session().cursor(kFluidsTable);
    // The form can close while a cell still holds a new number, so the row is committed once more.
    // The revert after it drops whatever could not be written, so that no change is pending when
    // the buffering ends.
    guarded([this] { writeCell(); });
    fluids.revert();
    fluids.setBuffering(Buffering::None);
    grd_nastav_zdroj(0);
}

}  // namespace dms
