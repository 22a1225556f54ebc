/*
 * Runs the shared repair form on an editable view of `sklad` instead of the table itself. Load()
 * fills the view before createMembers() hands it to the only list, and designColumns() then adds a
 * tick column and makes each edit save the view. Closing repeats the balance check under this
 * form's own rules and returns its outcome.
 */
#include "checks/repair/frmhrzm.h"

#include <QBoxLayout>

namespace dms {
namespace {

constexpr auto kItemView = "vSklad_k";
constexpr int kTickColumnWidth = 24;

}  // namespace

frmhrzm::frmhrzm(Context& caller, qint64 poloz_id, bool)
    : StockRepairForm(caller, "frmhrzm", poloz_id, RepairLayout::Style::AsSaved) {}

bool frmhrzm::Load() {
    StockRepairForm::Load();
    QStringList fields;
    for (const ListedField& field : loFields)
        fields << field.name;
    Cursor& stock = session().cursor("sklad");
    items_.emplace(stock,
                   EditableView::Definition{
                       .alias = kItemView,
                       .computedField = Field{.name = "zvol", .type = FieldType::Numeric, .width = 1},
                       .compute = [](const Row&) { return 0; },
                       .fields = fields,
                       .listRows = [&stock](const auto& visit) { stock.forEach(visit); },
                       .tags = {{"sjkpov", "sjkpov"}, {"snazev", "UPPER(snazev)"}, {"scislo", "scislo"}},
                   });
    // enterPage() requeries only the lists of later pages, so the first page's view is filled
    // here.
    items_->requery();
    return true;
}

void frmhrzm::createMembers() {
    StockRepairForm::createMembers();
    setWindowTitle(text("KVU397"));
    Cpageframe1->setPageCaption(1, text("KVU398"));
    Cpageframe1->setPageCaption(2, text("KVU399"));
    addList(kItemView, &*items_);
    // With one list in the form, enterPage(2) keeps the item list current and offers no edit
    // buttons.
    Page& second = Cpageframe1->page(2);
    (new QVBoxLayout(&second))->addWidget(new cshape3d(&second));
}

void frmhrzm::designColumns(SortingGrid& grid) {
    StockRepairForm::designColumns(grid);
    // Raising the counter includes the tick, as Init() stores `lnFieldColumn` for the list after
    // this call.
    SortingColumn& tick = grid.column(++lnFieldColumn);
    tick.controlSource = QString(kItemView) + ".zvol";
    tick.kind = GridColumn::Kind::Check;
    tick.header.caption.clear();
    tick.llProperties = false;
    tick.setWidth(kTickColumnWidth);
    tick.setVisible(true);
    tick.setColumnOrder(1);
    grid.lncolfix = 1;

    // A field without a caption gets no column.
    for (const ListedField& field : loFields) {
        if (SortingColumn* column = grid.columnBoundTo(QString(kItemView) + '.' + field.name))
            column->readOnly = !field.editable;
    }
    // Init() wraps this handler and calls it before prep_hlav(), so the check follows the save.
    for (SortingColumn* column : grid.columns())
        column->onChange = [this] { items_->save(); };
}

StockRules frmhrzm::rules() {
    return {StockRules::kFromFirstMovement, StockRepairForm::rules().keepsBatches};
}

bool frmhrzm::resultOfClosing() {
    prep_hlav();
    return llOk;
}

}  // namespace dms
