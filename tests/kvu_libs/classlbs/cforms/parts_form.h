/*
 * Builds the form that the filter, layout and search tests drive, and the fixture that opens it
 * over the table `dily`. createMembers sets up the grid, boxes and bars and hands the bars'
 * buttons to the members that the base form works with. A test calls open() for a fresh form and
 * reaches the same one through `form` afterwards.
 */
#pragma once

#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/grids/cjgrid.h"
#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "tests/kvu_libs/classlbs/cforms/parts_table.h"

namespace dms {

/// Three columns of `dily` and two spare ones, two boxes and both bars.
class PartsForm : public cbaseform {
public:
    explicit PartsForm(Context& context) : cbaseform(context, "frmdily") {}

    void grddefault() override {
        toGrid->taDefault = {{"Název", {}, "DILY.NAZEV", 150}, {"Dvojnásobek", "Dva kusy", "dily.cena*2"}};
    }

    ctextbox* name = nullptr;
    ctextbox* price = nullptr;
    ccmgtools* tools = nullptr;
    ccmgedits* edits = nullptr;

protected:
    void createMembers() override {
        // The base comes first because it provides `body`, to which the grid and boxes are added.
        cbaseform::createMembers();
        body->addWidget(toGrid = new cjgrid(this, "grid"));
        toGrid->setColumnCount(5);
        PartsTable::design(*toGrid);
        toGrid->column(4).setVisible(false);
        toGrid->column(5).setVisible(false);
        lnFieldColumn = 3;
        body->addWidget(name = new ctextbox(this, "txtNazev", "dily.nazev"));
        body->addWidget(price = new ctextbox(this, "txtCena", "dily.cena"));
        addBar(tools = new ccmgtools(this));
        addBar(edits = new ccmgedits(this));
        setbuttons(*tools, "1,2,4");
        setbuttons(*edits, "1,3,4,5");
        toSave = edits->ccmdSave;
        toRevert = edits->ccmdRevert;
        enableSaveAndRevert(false);
        loFiltrCmb = tools->ccmdFilter;
    }
};

class WithPartsForm : public PartsTable {
protected:
    /// Releases the form that was open, and shows a new one.
    PartsForm& open() {
        // The old form must be gone before the new one is made: its release writes the layout that
        // the new one may load.
        form.reset();
        form = createForm<PartsForm>(context());
        showWindow(*form);
        return *form;
    }

    // Destroyed before the PartsTable base, so the form goes while the session and its tables
    // still exist.
    FormPtr<PartsForm> form;
};

}  // namespace dms
