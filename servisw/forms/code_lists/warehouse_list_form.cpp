/*
 * This base form ties a code list to one chosen warehouse. Load() reads the warehouses,
 * makeChooser() offers those the user may enter, and both the chooser and derived forms go through
 * showWarehouse(). That method sets the chosen id, restricts the rows, rebuilds the caption and
 * finally calls the warehouseShown() hook. The row filter asks listsRowsOf(), so a derived form
 * can widen what is listed.
 */
#include "servisw/forms/code_lists/warehouse_list_form.h"

#include <QBoxLayout>

#include "platform/values/text.h"

namespace dms {
WarehouseListForm::WarehouseListForm(Context& caller, CodeListDesign design, bool picks, QString captionLead)
    : CodeListForm(caller, std::move(design), picks), captionLead_(std::move(captionLead)) {
    // Registered in the constructor because Load() expects the cursor "sklady" to be open.
    dataEnvironment.tables.push_back({kWarehouseDatabase, "sklady", {.order = "sklad_id", .readOnly = true}});
}

bool WarehouseListForm::Load() {
    warehouses = readWarehouses(session().cursor("sklady"));
    return true;
}

void WarehouseListForm::createMembers() {
    CodeListForm::createMembers();
    makeChooser();
}

void WarehouseListForm::makeChooser() {
    auto* cntSklad = new ccontainer(this, "cntSklad");
    cmbSklad_ = new ccombobox(cntSklad, "cmbSklad");
    cmbSklad_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbSklad_->onChange = [this] { showWarehouse(cmbSklad_->value().number().toInt()); };

    std::vector<Choice> permitted;
    for (const WarehouseEntry& each : enterableWarehouses(context().configuration(), warehouses))
        permitted.push_back({each.nazev, each.sklad_id});
    cmbSklad_->setChoices(std::move(permitted));

    auto* row = new QHBoxLayout(cntSklad);
    row->setContentsMargins(5, 5, 0, 5);
    row->addWidget(new clabel(cntSklad, "lblSklad", text("1061591")));
    row->addWidget(cmbSklad_);
    addBar(cntSklad);
    // Pick mode hides the chooser but still builds it, as showWarehouse() uses cmbSklad_ without a
    // null check.
    if (ReturnForm == kPick)
        cntSklad->hide();
}

WarehouseEntry WarehouseListForm::warehouseWithId(int sklad_id) const {
    const auto found = std::ranges::find(warehouses, sklad_id, &WarehouseEntry::sklad_id);
    return found == warehouses.end() ? WarehouseEntry{.sklad_id = sklad_id} : *found;
}

void WarehouseListForm::showWarehouse(int sklad_id, std::optional<int> captionId) {
    // Set before the rows are restricted, since listsRowsOf() compares against it.
    chosenId_ = sklad_id;
    toSklad = warehouseWithId(captionId.value_or(sklad_id));
    // The warehouse that the list opens on need not be among the lines.
    cmbSklad_->setPlaceholderText(warehouseWithId(sklad_id).nazev);
    cmbSklad_->setValue(sklad_id);

    delfilter("ALL");
    // The field's index is looked up once and kept in the filter, which runs for each row.
    restrictRows([this, field = list().structure().indexOf("sklad_id")](const Row& row) {
        return listsRowsOf(static_cast<int>(row.integer(field)));
    });
    refrcaption();
    // Comes last, so overrides find the id, `toSklad` and the row restriction in place.
    warehouseShown();
}

QString WarehouseListForm::brandName(int znacka_id) {
    // Looking up the brand opens another table, so the caller's selected work area is kept.
    const KeepSelection selection(session());
    OpenTables tables(session());
    Cursor& brands = tables.own(context().configuration().UseIncTbl("znacky", "znacky", session()));
    return brands.find({{"znac_id", znacka_id}}) ? brands.text("znac_nazev") : QString();
}

void WarehouseListForm::refrcaption() {
    const QString brand = brandName(toSklad.znacka_id);
    // Without a brand the caption is the lead, the trimmed name and a space; otherwise the text
    // 10610255 and the brand follow the name.
    setWindowTitle(captionLead_ + trim(toSklad.nazev) + (brand.isEmpty() ? " " : text("10610255") + brand));
}

}  // namespace dms
