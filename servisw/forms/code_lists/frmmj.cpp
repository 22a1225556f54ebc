#include "servisw/forms/code_lists/frmmj.h"

#include "platform/values/text.h"
#include "platform/widgets/busy_cursor.h"
#include "servisw/forms/code_lists/units.h"

namespace dms {
namespace {

CodeListDesign unitsDesign() {
    return {.formName = "frmmj",
            .database = "ciselnik\\ciselnik.dbc",
            .table = "mjed",
            .order = "sjedno",
            .columns = {{"sjedno", "106735", "txtSjedno"},
                        {"nazev", "106129", "txtNazev", CodeListColumn::kStretched},
                        {"poc_desm", "10610249", "txtPoc_desm"},
                        {"shlavni", "1061820", "chkShlavni"}}};
}

}  // namespace

frmmj::frmmj(Context& caller, UnitPick input)
    : CodeListForm(caller, unitsDesign(), !trim(input.sjedno).isEmpty()), input_(std::move(input)) {}

void frmmj::showList() {
    setWindowTitle(text("10610248"));
    // The list is of use as it is, also when it cannot be completed.
    guarded([this] {
        const BusyCursor busy;  // it reads every stock item
        addUnitsInUse(context(), list());
        proposeMainUnit(list());
    });
    offered_ = unsavedUnits(list());
    // What the form proposes waits for the user, who can take it or drop it at once.
    enableSaveAndRevert(!list().changedRows().empty());
    if (ReturnForm == kPick)
        seekRow(input_.sjedno);
    else
        list().first();
}

bool frmmj::recsave(bool llAll, QWidget* loObj) {
    const bool prepared = guarded([this] {
        yieldToSavedUnits(list(), offered_);
        if (list().logical("shlavni"))
            commitWithMainUnit(list());
    });
    if (!prepared || !CodeListForm::recsave(llAll, loObj))
        return false;
    offered_.clear();
    return true;
}

void frmmj::recrevert(bool llAll) {
    CodeListForm::recrevert(llAll);
    offered_.clear();
}

}  // namespace dms
