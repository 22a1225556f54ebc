/*
 * Shows and edits the marketing codes of a warehouse or the common ones, and serves as a pick list
 * when it is given an input. A pick opens on the current warehouse with the common codes included;
 * otherwise the form starts on the common codes and offers subgroups or an import of part types,
 * depending on the make. After a save, the codes are copied on to the other warehouses of the
 * brand. Imported part types are merged into the list as pending changes and take the same way
 * through recsave().
 */
#include "servisw/forms/code_lists/catalogue/frmsklkat.h"

#include <QBoxLayout>

#include "platform/values/text.h"
#include "platform/widgets/busy_cursor.h"
#include "programs/forms/open_errors.h"
#include "servisw/forms/code_lists/catalogue/marketing_codes.h"
#include "servisw/forms/code_lists/catalogue/subgroups.h"

namespace dms {
namespace {

/// Its codes are its importer's part types, which have no subgroups.
constexpr int kBrandWithPartTypes = 7;

CodeListDesign codesDesign() {
    return catalogueDesign("frmsklkat", "sklkat", "sklkat",
                           {{"smarkkod", "10631299", "txtSmarkkod"},
                            {"kat_nazev", "106514", "txtpopis", CodeListColumn::kStretched},
                            {"kat_dny", "10631300", "txtdny"}});
}

}  // namespace

// The base is initialised before `input_`, so has_value() is asked before the input is moved away.
frmsklkat::frmsklkat(Context& caller, std::optional<MarketingCodePick> input)
    : WarehouseListForm(caller, codesDesign(), input.has_value(), caller.text("10631298") + u' '),
      input_(std::move(input)) {}

bool frmsklkat::tableFailed(const Error& error) {
    de_Error(*this, error);
    return false;
}

bool frmsklkat::Load() {
    WarehouseListForm::Load();
    // The common codes are handled as one more warehouse, so choosing, showing and saving them
    // needs no separate path.
    warehouses.push_back({kCommonCodes, text("10631307")});
    return true;
}

void frmsklkat::createMembers() {
    WarehouseListForm::createMembers();
    cmdPodskupina_ = makeSubgroupButton(*this, "10631305", [this](const Row& code) {
        runForm<FrmSklKat2>(context(), code.text("smarkkod"), isEditable());
    });
    cmdPartTypes_ = new ccmdobecny(this, "cmdWSToyota", "import", "10631306");
    cmdPartTypes_->onClick = [this] { importPartTypes(); };
    cmdPartTypes_->onRefresh = [this] { cmdPartTypes_->setEnabled(isEditable() && !isEditing()); };
    // Both buttons are always made; warehouseShown() then shows one of them at most, and neither
    // for a pick.
    buttonRow->insertWidget(1, cmdPodskupina_);
    buttonRow->insertWidget(2, cmdPartTypes_);
}

void frmsklkat::showList() {
    showWarehouse(input_ ? context().warehouse().sklad_id : kCommonCodes);
    if (!input_)
        return;
    // The key is the warehouse's part followed by the trimmed code. When the code is not found,
    // the list starts at its first row.
    if (!seekRow(warehouseKey(chosenId()) + trim(input_->smarkkod)))
        list().first();
    // The key puts the common codes before the warehouse's own, so no column sorts this list.
    SortingColumn& code = Cjgrid->column(1);
    code.lcOrder.clear();
    code.iorder = SortingColumn::kUnsorted;
    if (SortMark* mark = Cjgrid->oOrderMark())
        mark->setHeader(nullptr);
}

bool frmsklkat::listsRowsOf(int sklad_id) const {
    // A pick lists the common codes beside the chosen warehouse's own, as either may be taken.
    return (input_ && sklad_id == kCommonCodes) || WarehouseListForm::listsRowsOf(sklad_id);
}

void frmsklkat::warehouseShown() {
    showEditBar();
    const bool hasPartTypes = toSklad.znacka_id == kBrandWithPartTypes;
    cmdPodskupina_->setVisible(!input_ && !hasPartTypes);
    cmdPartTypes_->setVisible(!input_ && hasPartTypes);
}

// Other warehouses of a brand receive their codes from the master by copying, so only the master's
// and the common codes are edited here.
bool frmsklkat::isEditable() const {
    return chosenId() == kCommonCodes || isBrandMaster(warehouses, chosenId());
}

std::set<int> frmsklkat::warehousesBeingSaved() const {
    // The chosen warehouse is included even without a changed row. With 3 chosen and changes in 3,
    // 3 and 5, the result is {3, 5}.
    std::set<int> ids{chosenId()};
    for (const RecordNumber changed : list().changedRows())
        ids.insert(list().rowAt(changed)->number("sklad_id").toInt());
    return ids;
}

bool frmsklkat::recsave(bool llAll, QWidget* loObj) {
    // Has to be collected before the save, which uses up the pending changes that it is read from.
    const std::set<int> saved = warehousesBeingSaved();
    if (!WarehouseListForm::recsave(llAll, loObj))
        return false;
    // Reached only after a successful save, so codes that were refused are not spread.
    for (const int sklad_id : saved)
        copyCodesOf(sklad_id);
    followCurrentRow();
    return true;
}

void frmsklkat::copyCodesOf(int sklad_id) {
    const BusyCursor busy;
    // The codes are already saved by now, so a failure is reported but not passed on: the
    // remaining warehouses still get their copies and recsave() still returns true.
    try {
        copyToBrand(list(), warehouses, sklad_id);
    } catch (const Error& error) {
        handleError(Error(error.number(),
                          "Kódy jsou uloženy, ale do ostatních skladů značky se přenesou až při příštím "
                          "uložení.\n" +
                              error.text(),
                          error.subject()));
    }
}

void frmsklkat::importPartTypes() {
    {
        // The block ends the exchange and restores the selection before its result is looked up.
        // What remains is the cursor under `kPartTypesAlias`; without it there is nothing to
        // merge.
        const KeepSelection selection(session());
        const auto exchange = context().siblings.createImporterExchange(context());
        if (!exchange)
            return;
        exchange->show();
        exchange->Do(frmKomunik007::kPartTypes);
    }
    Cursor* partTypes = session().find(frmKomunik007::kPartTypesAlias);
    if (!partTypes)
        return;
    OpenTables received(session());
    // Takes charge of the received cursor for the rest of the function, including the early end of
    // a failed merge.
    received.own(*partTypes);
    // What was merged before a refusal is pending like the rest would be.
    guarded([&] { mergePartTypes(list(), chosenId(), *partTypes); });
    // The merge may leave the list past its last row, where followCurrentRow() would have no row
    // to show.
    if (list().atEnd())
        list().first();
    followCurrentRow();
    // Enabled after a partial merge too, so the user can keep or revert the rows that did arrive.
    enableSaveAndRevert(true);
}

}  // namespace dms
