/*
 * This form lists the rows of `sucty` for one warehouse, either for maintenance or to pick an
 * account. Each showWarehouse() call ends in warehouseShown(), which collects the warehouse's main
 * accounts and sets defHlavni_ from them. editingBegan() uses that flag to decide whether the
 * main-account box may be changed, and recsave() brings it up to date after a save. The order
 * matters in showList() too, because the list of main accounts exists only once a warehouse has
 * been shown.
 */
#include "servisw/forms/code_lists/frmucty.h"

#include "kvu_libs/forms/print/print_call.h"
#include "platform/tables/guards.h"

namespace dms {
namespace {

constexpr int kAllWarehouses = 0;

CodeListDesign accountsDesign() {
    return {.formName = "frmucty",
            .database = kWarehouseDatabase,
            .table = "sucty",
            .order = "skucan",
            .columns = {{"sucet", "1061718", "txtSucet"},
                        {"sanal", "1061815", "txtSanal"},
                        {"stext", "106514", "txtStext", CodeListColumn::kStretched},
                        {"ngc", "1061816", "txtNgc"},
                        {"nsc", "1061817", "txtNsc"},
                        {"npc", "1061818", "txtNpc"},
                        {"pscislo", "1061819", "txtPscislo"},
                        {"odsc", "1061720", "txtOdsc"},
                        {"dosc", "1061719", "txtDosc"},
                        {"shlavni", "1061820", "chkShlavni"}},
            .resizableColumns = false};
}

bool isMainAccount(const Row& account) {
    return account.logical("shlavni");
}

}  // namespace

frmucty::frmucty(Context& caller, std::optional<AccountPick> input)
    : WarehouseListForm(caller, accountsDesign(), input.has_value(), caller.text("10610329")),
      input_(std::move(input)) {}

void frmucty::createMembers() {
    WarehouseListForm::createMembers();
    dynamic_cast<ccheckbox&>(editorOf("shlavni")).setText(text("106225"));
}

void frmucty::showList() {
    setbuttons(*Ccmgtools, "1,2,3");
    if (input_) {
        showWarehouse(input_->sklad_id);
        // The parts follow each other as one key: the id padded to ten characters, then the
        // account, then the analytic part.
        seekRow(warehouseKey(input_->sklad_id) + input_->sucet + input_->sanal);
    } else {
        showWarehouse(context().warehouse().sklad_id);
        goToFirstOf(mainAccounts_);
    }
}

bool frmucty::listsRowsOf(int sklad_id) const {
    // With id 0 an equality test alone would match only rows whose sklad_id is 0, so this case
    // lets every row through.
    return (input_ && input_->sklad_id == kAllWarehouses) || WarehouseListForm::listsRowsOf(sklad_id);
}

std::vector<RecordNumber> frmucty::mainAccounts() const {
    const KeepPosition position(list());
    list().setFilter({});  // a quick filter may hide it
    const int main = list().structure().indexOf("shlavni");
    const int warehouse = list().structure().indexOf("sklad_id");
    return rowsWhere([&](const Row& row) {
        return row.logical(main) && listsRowsOf(static_cast<int>(row.integer(warehouse)));
    });
}

void frmucty::warehouseShown() {
    mainAccounts_ = mainAccounts();
    defHlavni_ = !mainAccounts_.empty();
}

void frmucty::editingBegan() {
    // A revert may have brought a main account back, or another user may have made one.
    defHlavni_ = defHlavni_ || !mainAccounts().empty();
    ucetHlavni_ = isMainAccount(list());
    // The main account itself stays editable so that the mark can be taken off. With defHlavni_
    // true and ucetHlavni_ false the box is locked.
    editorOf("shlavni").setEnabled(ucetHlavni_ || !defHlavni_);
}

bool frmucty::recsave(bool llAll, QWidget* loObj) {
    const bool editedMain = isEditing() && ucetHlavni_;
    if (!WarehouseListForm::recsave(llAll, loObj))
        return false;
    // Taking the mark off the main account gives false || (true && !true), so the warehouse has
    // none. Saving an ordinary account gives false || (true && !false), so the main one still
    // counts.
    defHlavni_ = isMainAccount(list()) || (defHlavni_ && !editedMain);
    return true;
}

void frmucty::grdprint() {
    {
        const KeepSelection selection(session());
        const KeepPosition position(list());
        runPrintDialog(context(), {.lcCaption = text("1061035"),
                                   .lcReport = "ucty.frx",
                                   .loForm = this,
                                   .lcAlias = list().alias()});
    }
    // Runs after the block, when the guards have put the selection and position back, so the form
    // follows the user's row and not the one where printing stopped.
    followCurrentRow();
}

}  // namespace dms
