// The lists of other programs from which a value is picked: customers, manufacturers and customs codes.
#include "host/workshop/siblings/pickers.h"

#include <QBoxLayout>

#include "host/workshop/siblings/workshop_siblings.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/grid/grid.h"

namespace dms {
namespace {

// What one list shows and where it starts. PickListForm keeps a reference to it, so it has to
// outlive the form.
struct PickList {
    QString name;
    QString title;
    QString table;                                     ///< under the data root
    std::vector<std::pair<QString, QString>> columns;  ///< captions and fields
    Record start;                                      ///< the row to start on, when there is one
    RowPredicate filter;
};

// A modal form with one grid over one read-only table. The chosen row is left in `picked`, which
// stays empty when the user leaves by Storno.
class PickListForm : public Form {
public:
    // The alias is the same for every table, which lets createMembers, Init and confirm reach the
    // cursor without knowing the list.
    PickListForm(Context& caller, const PickList& list)
        : Form(caller, list.name, Session::Private), list_(list) {
        dataEnvironment.tables = {{{}, caller.dataPath(list.table), {.alias = "seznam", .readOnly = true}}};
    }

    std::optional<Record> picked;

protected:
    void createMembers() override {
        setWindowTitle(list_.title);
        auto* grid = new Grid(this, "Grid1");
        grid->setAllowCellSelection(false);
        grid->setRecordSource("seznam");
        for (const auto& [caption, field] : list_.columns)
            grid->addColumn(caption, field);
        // Columns are numbered from one, so this is the last one added, such as "Název" for the
        // manufacturers.
        grid->column(grid->columnCount()).stretch = true;
        // A double click does the same as the default button.
        grid->onCellDblClick = [this](GridColumn&) { confirm(); };

        auto* page = new QVBoxLayout(this);
        page->addWidget(grid);
        auto* buttons = new QHBoxLayout;
        page->addLayout(buttons);
        buttons->addStretch();
        setDefaultButton(addButton(*buttons, "cmdOK", "Vybrat", [this] { confirm(); }));
        setCancelButton(addButton(*buttons, "cmdStorno", "Storno", [this] { release(); }));
        resize(560, 340);
    }

    // Sets the filter before looking for the start row. When that row is not found, for instance
    // because the caller's id is not in the table, the list starts on its first row.
    bool Init() override {
        Cursor& rows = session().cursor("seznam");
        rows.setFilter(list_.filter);
        if (!rows.find(list_.start))
            rows.first();
        return true;
    }

private:
    Button* addButton(QBoxLayout& row, const QString& name, const QString& caption,
                      std::function<void()> action) {
        auto* button = new Button(this, name, caption);
        button->onClick = std::move(action);
        row.addWidget(button);
        return button;
    }

    // On an empty list the cursor is at its end, so the form closes with nothing picked, just as
    // after Storno. The record is taken before release() ends the form.
    void confirm() {
        if (const Cursor& row = session().cursor("seznam"); !row.atEnd())
            picked = row.record();
        release();
    }

    const PickList& list_;
};

// Takes the context by value, because the form needs a changeable one and pickCustomer has only a
// const reference. The result is empty both when the form could not be created and when nothing
// was picked.
std::optional<Record> pickFrom(Context context, const PickList& list) {
    const auto form = createForm<PickListForm>(context, list);
    if (!form)
        return std::nullopt;
    form->showModal();
    return form->picked;
}

class ManufacturerList : public frmvyrobce {
public:
    explicit ManufacturerList(Context& context) : context_(context) {}

    // Starts on the manufacturer vyr_id. The returned optional holds a Result in each case; what
    // tells the outcomes apart is its content.
    std::optional<Result> showModal(int vyr_id, bool forPicking) override {
        const auto row = pickFrom(context_, {.name = "frmvyrobce",
                                             .title = "Výrobci",
                                             .table = "sklady\\vyrobci",
                                             .columns = {{"ID", "vyr_id"}, {"Název", "nazev"}},
                                             .start = {{"vyr_id", vyr_id}}});
        // Picking the row with vyr_id 7 gives Result{1, 7} when forPicking is set. Without
        // forPicking, or without a row, it is Result{}.
        return row && forPicking ? Result{1, row->number("vyr_id").toInt()} : Result{};
    }

private:
    Context& context_;
};

class CustomsCodeList : public frmKod {
public:
    explicit CustomsCodeList(Context& context) : context_(context) {}

    // Starts on the given code and returns the code of the picked row, or nothing when the list
    // was left without a choice.
    std::optional<QString> showModal(const QString& is_kn) override {
        const auto row = pickFrom(context_, {.name = "frmKod",
                                             .title = "Celní sazebník",
                                             .table = "sklady\\sazebnik",
                                             .columns = {{"Položka", "is_kn"}, {"Popis", "popis"}},
                                             .start = {{"is_kn", is_kn}}});
        return row ? std::optional(row->text("is_kn")) : std::nullopt;
    }

private:
    Context& context_;
};

}  // namespace

std::optional<PickedCustomer> pickCustomer(const Context& context, int z_id, int kinds) {
    // `kinds` is a set of bits, of which only this one matters here; it decides both the title and
    // the filter.
    const bool suppliers = kinds & PickedCustomer::kSuppliers;
    // Without kSuppliers the filter passes each row; with it, rows whose z_dodavat is 0 drop out.
    // The filter refers to the local `suppliers`, which works because the form that uses it is
    // gone before pickFrom returns.
    const auto row = pickFrom(
        context, {.name = "zakaznik_evidence",
                  .title = suppliers ? "Dodavatelé" : "Zákazníci",
                  .table = "zakaznik\\zakaz_ev",
                  .columns = {{"ID", "z_id"}, {"Kód", "z_kod"}, {"Název", "z_hledat"}},
                  .start = {{"z_id", z_id}},
                  .filter = [&](const Row& each) { return !suppliers || each.integer("z_dodavat") != 0; }});
    if (!row)
        return std::nullopt;
    return PickedCustomer{row->number("z_id").toInt(), row->text("z_kod")};
}

std::unique_ptr<frmvyrobce> WorkshopSiblings::createManufacturerList(Context& context) {
    return std::make_unique<ManufacturerList>(context);
}

std::unique_ptr<frmKod> WorkshopSiblings::createCustomsCodeList(Context& context) {
    return std::make_unique<CustomsCodeList>(context);
}

}  // namespace dms
