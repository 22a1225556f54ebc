/*
 * Builds the two subgroup lists under a marketing code, and the column design and button that the
 * levels share. Each list is a CodeListForm whose owner record does two jobs: showList filters by
 * it and newRow starts a row with it, so a row added here belongs to the list at once. FrmSklKat2
 * opens FrmSklKat3 for its current row and hands its own editable flag down.
 */
#include "servisw/forms/code_lists/catalogue/subgroups.h"

#include <QBoxLayout>

#include "platform/values/text.h"
#include "programs/forms/open_errors.h"

namespace dms {
namespace {

// The stem names both fields: "kats" gives kats_id and kats_nazev.
CodeListDesign subgroupDesign(const QString& formName, const QString& table, const QString& fieldStem,
                              const QString& captionKey) {
    return catalogueDesign(formName, table, {},
                           {{fieldStem + "_id", captionKey, "txtSkupina"},
                            {fieldStem + "_nazev", "106514", "txtPopis", CodeListColumn::kStretched}});
}

}  // namespace

CodeListDesign catalogueDesign(const QString& formName, const QString& table, const QString& order,
                               std::vector<CodeListColumn> columns) {
    // Appended after the level's own columns, so the first column stays the level's code, which
    // carries the sort order and takes the focus when the panel opens.
    columns.insert(columns.end(), {{"ngc", "1061816", "txtNGC", CodeListColumn::kFitted, "10631301"},
                                   {"nsc", "1061817", "txtNSC", CodeListColumn::kFitted, "10631302"},
                                   {"npc", "1061818", "txtNPC", CodeListColumn::kFitted, "10631303"}});
    return {formName, kWarehouseDatabase, table, order, std::move(columns), false};
}

Button* makeSubgroupButton(CodeListForm& form, const QString& tipKey,
                           std::function<void(const Row&)> openNextLevel) {
    auto* button = new ccmdobecny(&form, "cmdPodskupina", "open", "10631304");
    button->setTip(tipKey);
    cjgrid* grid = form.Cjgrid;
    // The click handler reads the grid's current row, so the button is off at the end of the list,
    // where there is none, and while the grid is disabled.
    button->onRefresh = [=] { button->setEnabled(grid->isEnabled() && !grid->source()->atEnd()); };
    // `open` is moved into the handler because the click comes long after this function has
    // returned; the form is held by reference and is also the button's parent.
    button->onClick = [&form, grid, open = std::move(openNextLevel)] {
        form.whileHidden([&] { open(*grid->source()); });
        grid->setFocus();
    };
    return button;
}

SubgroupForm::SubgroupForm(Context& caller, CodeListDesign design, Record owner, bool editable)
    : CodeListForm(caller, std::move(design), false), owner_(std::move(owner)), editable_(editable) {}

bool SubgroupForm::tableFailed(const Error& error) {
    de_Error(*this, error);
    return false;
}

// A row is listed when every owner field matches as text. For the third level that means both
// smarkkod and kats_id, since the filter ties a row to its code as well as to its subgroup.
void SubgroupForm::showList() {
    restrictRows([this](const Row& row) {
        return std::ranges::all_of(
            owner_, [&](const Record::Entry& tie) { return row.text(tie.first) == owner_.text(tie.first); });
    });
}

FrmSklKat2::FrmSklKat2(Context& caller, const QString& smarkkod, bool editable)
    : SubgroupForm(caller, subgroupDesign("FrmSklKat2", "sklkats", "kats", "10631309"),
                   {{"smarkkod", smarkkod}}, editable) {
    setWindowTitle(text("10631308") + " - " + smarkkod);
}

void FrmSklKat2::createMembers() {
    SubgroupForm::createMembers();
    Button* cmdPodskupina = makeSubgroupButton(*this, "10631310", [this](const Row& subgroup) {
        runForm<FrmSklKat3>(context(), subgroup.text("smarkkod"), subgroup.text("kats_id"), isEditable());
    });
    buttonRow->insertWidget(1, cmdPodskupina);
}

FrmSklKat3::FrmSklKat3(Context& caller, const QString& smarkkod, const QString& kats_id, bool editable)
    : SubgroupForm(caller, subgroupDesign("FrmSklKat3", "sklkatss", "katss", "10631312"),
                   {{"smarkkod", smarkkod}, {"kats_id", kats_id}}, editable) {
    setWindowTitle(text("10631311") + " - " + trim(smarkkod) + u' ' + trim(kats_id));
}

}  // namespace dms
