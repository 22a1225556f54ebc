/*
 * Adds three samples to the library menu: a list of stock cards, a folder dialog and a memo
 * editor. The list is a complete form on the shared framework, with a grid and a find bar on its
 * first page and the fields of the current card on its second. Its Init() designs the columns,
 * applies the user's rights, loads and restricts the rows, and only then sets up the find bar. The
 * other two samples just run a ready dialog.
 */
#include <QFormLayout>

#include "host/window/menu/menu.h"
#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/grids/cgrid.h"
#include "kvu_libs/classlbs/cfind/find_cnt.h"
#include "kvu_libs/classlbs/cforms/dialogs/cfrmeditmemo.h"
#include "kvu_libs/classlbs/cforms/dialogs/find_path.h"
#include "kvu_libs/classlbs/servis/scprgfform.h"
#include "platform/tables/guards.h"
#include "programs/session/session_setup.h"

namespace dms {
namespace {

// Items of the user's rights to a warehouse.
constexpr int kWarehouseRights = 2;
constexpr int kStockCardItem = 1;
constexpr int kPurchasePriceItem = 122;

/// The stock cards of the current warehouse, as a list with a detail page: the form framework at work.
class frmseznam : public scprgfform, public FindHost {
public:
    explicit frmseznam(Context& caller) : scprgfform(caller, "frmseznam", Session::Private) {
        // Row buffering holds the edits of one card until they are saved or the record pointer
        // moves. This is why makeList() saves as soon as the list page comes back.
        dataEnvironment.tables = {
            {caller.dataPath("sklady\\sklady.dbc"), "sklad", {}, Buffering::OptimisticRow}};
    }

    void grddefault() override {
        const std::pair<const char*, int> columns[] = {
            {"sklad.sjkpov", 120}, {"sklad.snazev", 240}, {"sklad.scislo", 115}, {"sklad.sjedno", 45},
            {"sklad.skusy", 80},   {"sklad.scena", 110},  {"sklad.socena", 110}, {"sklad.smisto", 80},
        };
        int row = 0;
        // Positions count from 1, so `sjkpov` comes first and `smisto` eighth.
        for (const auto& [field, width] : columns)
            grddefaultcol("sklady", ++row, field, width);
    }

    void grdproperties(bool lnZpus) override {
        scprgfform::grdproperties(lnZpus);
        // Columns that have just come into view need their boxes.
        if (toFind &&
            std::ranges::any_of(toGrid->columns(), [this](auto* column) { return lacksBox(*column); })) {
            findBar_->find_seek(true);
            findBar_->create_filter();
        }
    }

    // The widget passed in is ignored: the fields that can be edited are on the second page, so
    // that page goes to the base class whoever asks for the save.
    bool recsave(bool llAll, QWidget*) override { return scprgfform::recsave(llAll, &Cpageframe1->page(2)); }

protected:
    void BeforeOpenTables() override { private_setcollection(context()); }

    void createMembers() override {
        scprgfform::createMembers();
        setWindowTitle("Skladové karty – " + context().warehouse().nazev);
        Ccmdok->hide();
        Ccmdok->onClick = [this] { recedit(); };  // Enter in the list
        makeList(Cpageframe1->page(1));
        makeDetail(Cpageframe1->page(2));
        resize(980, 600);
    }

    bool Init() override {
        scprgfform::Init();
        toSave = Ccmgedits->ccmdSave;
        toRevert = Ccmgedits->ccmdRevert;
        loFiltrCmb = Ccmgtools->ccmdFilter;
        Cmgnavigation->ofocus = toGrid;
        setbuttons(*Ccmgedits, "2,4,5");

        const int warehouse = context().warehouse().sklad_id;
        // The columns have to exist and carry their rights items before setobjects() goes through
        // the page frame.
        designColumns();
        setobjects(*Cpageframe1, ControlState::RightsEditing, false, kWarehouseRights, warehouse);
        grdload();
        toGrid->sortAscending("sjkpov");  // also when the user has removed the part number's column
        // The table holds cards of more than one warehouse. The id is copied into the filter, so
        // the form keeps to the warehouse it was opened for.
        restrictRows([warehouse](const Row& row) { return row.integer("sklad_id") == warehouse; });
        toFind = findBar_;
        // The orders named here are the tags that designColumns() gives to the matching columns,
        // so a field added here needs its tag there too.
        toFindKey = {"SKLAD",
                     {{.lcControlSource = "SKLAD.SJKPOV",
                       .lcOrder = "sjkpov",
                       .llSetDefault = true,
                       .llBarcode = true},
                      {"SKLAD.SNAZEV", "snazev"},
                      {"SKLAD.SCISLO", "scislo"}}};
        // Needs toFindKey to be set. It may return no box, and then the focus stays where it is.
        if (find_txt* first = findBar_->find_seek(true))
            first->setFocus();
        return true;
    }

private:
    bool lacksBox(const SortingColumn& column) const {
        // A hidden column needs no box, so only visible ones that no existing box serves count.
        return column.isVisible() && std::ranges::none_of(findBar_->boxes(), [&](const find_txt* box) {
                   return box->serves(column);
               });
    }

    void makeList(Page& page) {
        toGrid = new cgrid(&page, "Cgrid1");
        toGrid->onCellDblClick = [this](GridColumn&) { recedit(); };
        new cntordermark(&page);
        findBar_ = new find_cnt(&page);
        auto* rows = new QVBoxLayout(&page);
        rows->setSpacing(1);
        rows->addWidget(toGrid);
        rows->addWidget(findBar_);
        // A move in the list would write the row's changes without a question.
        page.onActivate = [this] {
            // If the save does not succeed, the card is opened again as by a double click, so the
            // user is not left in the list with a pending change.
            if (!recordsave())
                recedit();
        };
    }

    void makeDetail(Page& page) {
        auto* rows = new QFormLayout(&page);
        rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        const auto add = [&](const QString& field, int rightsItem) {
            auto* box = new ctextbox(&page, "txt" + field, "sklad." + field);
            // The caption from the table's structure serves as the label of the row as well.
            box->Comment = currentTable().structure()[field].caption;
            box->llOption = true;
            // Ties the box to one item of the user's rights. The purchase price has an item of its
            // own, so it can be withheld while the rest of the card is shown.
            box->lnpp_pos = rightsItem;
            // The calculator changes a field without reporting it, and only refreshes the box.
            box->onRefresh = [this] {
                // Runs at every refresh but only ever reports a change; it does not take the sign
                // of one away.
                if (changerecord("sklad"))
                    showChange(true);
            };
            if (box->value().is(Value::Type::Number))
                box->setToolTip("Klávesa K otevře kalkulačku");
            // The width of its field, which a box whose value the user may not see has lost.
            box->setFixedWidth(box->sizeHint().width());
            rows->addRow(box->Comment, box);
            return box;
        };
        add("sjkpov", kStockCardItem)->setReadOnly(true);
        add("snazev", kStockCardItem)->lnMust = 1;
        add("smisto", kStockCardItem);
        add("smini", kStockCardItem);
        add("socena", kStockCardItem);
        add("sncena", kPurchasePriceItem);
    }

    void designColumns() {
        // Creates the columns that the rest of this method looks up, so it has to come first.
        grdloadall("sklady", "sklad");
        // A column that the user shows later from the chooser keeps this width: its caption must fit.
        for (SortingColumn* column : toGrid->columns())
            column->setWidth(std::max(column->width(), column->fittingWidth()));
        // A field that the table's captions leave out has no column.
        for (const QString tag : {"sjkpov", "snazev", "scislo"}) {
            // Gives the column the tag it is sorted by. `sjkpov`, for instance, is the order that
            // Init() sorts by.
            if (SortingColumn* column = toGrid->columnBoundTo("sklad." + tag))
                column->lcOrder = tag;
        }
        // The prices in the list depend on the same rights item as the purchase price on the
        // detail page. A column that is absent is passed over.
        for (const char* price : {"sklad.scena", "sklad.sncena", "sklad.scena_i"}) {
            if (SortingColumn* column = toGrid->columnBoundTo(price)) {
                column->llOption = true;
                column->lnpp_pos = kPurchasePriceItem;
            }
        }
        grdproperties(true);
    }

    find_cnt* findBar_ = nullptr;
};

void tryFolderDialog(Workshop& host, QWidget* parent) {
    runForm<find_path>(host.context(), parent, "LAST");
}

void tryMemoEditor(Workshop& host, QWidget* parent) {
    OpenTables tables(host.session());
    // The editor works on a field of an open cursor, so the sample makes one with a single row.
    // `tables` is declared before the form runs and so outlives it.
    tables.own(host.session().createCursor("ukazka", Structure::parse("text M")))
        .insert({{"text", "Tento text je jen na zkoušku a nikam se neukládá."}});
    runForm<cfrmeditmemo>(host.context(), parent, "ukazka.text", "Poznámka");
}

// Has the same title as the subject with the control gallery, so the main window puts both in one
// menu.
const MenuSubject kFramework{80,
                             "&Knihovna",
                             {
                                 {"frmseznam", "Seznam skladových karet",
                                  [](Workshop& host, QWidget*) { runForm<frmseznam>(host.context()); }},
                                 {"find_path", "Ukázka výběru složky", tryFolderDialog},
                                 {"cfrmeditmemo", "Ukázka úpravy dlouhého textu", tryMemoEditor},
                             }};

}  // namespace
}  // namespace dms
