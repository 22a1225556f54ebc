/*
 * Shows the warehouse grids on the pages of one form, over stock and order tables opened for
 * reading only. Load limits these tables to the current warehouse and then derives two cursors:
 * skobjedzn with the undelivered order lines and vyd_tmp with a sample issue. createMembers adds
 * the pages afterwards, and the receipt, issue and credit pages all bind to vyd_tmp. Names of
 * fields and orders link the steps, so a change in one place has to be followed in the others.
 */
#include <QBoxLayout>

#include "host/window/holders/holders.h"
#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "platform/tables/guards.h"
#include "platform/widgets/appearance.h"
#include "programs/session/session_setup.h"
#include "servisw/forms/warehouse_grids/movement_grids.h"
#include "servisw/forms/warehouse_grids/order_grids.h"
#include "servisw/forms/warehouse_grids/stock_grids.h"

namespace dms {
namespace {

// Selects a rate and is not a percentage itself; ats_dph turns it into one.
constexpr int kStandardVat = 1;
constexpr int kIssueRows = 12;
// Gives the sample issue one row with sexist 0 among rows with 1, provided that it has at least
// four.
constexpr int kRowWithoutItem = 4;
/// The issue list leaves its caption to the form.
constexpr int kDiscountGroupColumn = 9;

/// Binds the columns by their numbers and removes those behind them.
void bindColumns(Grid& grid, const QString& alias, const QStringList& sources) {
    grid.setRecordSource(alias);
    grid.setColumnCount(static_cast<int>(sources.size()));
    // Columns count from 1 and the list from 0. An empty name leaves its column without a field,
    // as with columns 8 and 9 of the receipt.
    for (int number = 1; number <= sources.size(); ++number)
        grid.column(number).controlSource = sources[number - 1];
}

/// Each of these grids has the part number and the name in its first two columns.
void sortByNumberAndName(SortingGrid& grid) {
    // Both names must be orders of the grid's cursor; cursorLike creates them for the cursors made
    // here.
    grid.column(1).lcOrder = "sjkpov";
    grid.column(2).lcOrder = "snazev";
}

/// What a grid calls on its form is only told in the line below the pages.
class GridsHolder : public cbaseform, public StockItemFinder {
public:
    explicit GridsHolder(Context& caller) : cbaseform(caller, "frmgridy", Session::Private) {
        // The list of own cards is the same table under a second cursor, so that each page keeps its row.
        const QString database = caller.dataPath("sklady\\sklady.dbc");
        // The std::pair in the first entry fixes the type of the list, so the others can be bare
        // braces. sklad and skobjed have an empty alias and are found under their table names.
        for (const auto& [table, alias] : {std::pair("sklad", ""), {"sklad", "vsklad"}, {"skobjed", ""}})
            dataEnvironment.tables.push_back({database, table, {.alias = alias, .readOnly = true}});
    }

    void FindKarta(const QString& begin, SortingColumn& column) override {
        tell(QString("Hledání „%1“ ve sloupci %2").arg(begin, column.header.caption.trimmed()));
    }
    void recedit() override { tell("Úprava vybraného řádku"); }
    void objlostfocus(const ValueChange&) override {}

protected:
    bool Load() override {
        private_setcollection(context());
        // Runs before the two cursors are created, so neither of them gets this filter.
        for (Cursor* table : session().cursors()) {
            // Warehouse and field position are worked out once per table and kept in the filter,
            // not looked up for each row. The position has to come from the table itself, as
            // sklad_id may stand elsewhere in another one.
            table->setFilter([warehouse = context().warehouse().sklad_id,
                              field = table->structure().indexOf("sklad_id")](const Row& row) {
                return row.integer(field) == warehouse;
            });
            // Comes after the filter, so that the table stands on a row of this warehouse.
            table->first();
        }
        makeLinesToChoose();
        makeIssue();
        return true;
    }

    void createMembers() override {
        cbaseform::createMembers();
        setWindowTitle("Skladové seznamy – " + context().warehouse().nazev);
        Ccmdok->hide();
        body->addWidget(pages_ = new PageFrame(this, "pgfGridy"), 1);
        // Made before the first page, because activating a page clears told_.
        body->addWidget(told_ = new clabel(this, "lblVolani", ""));
        addStockPages();
        addOrderPages();
        addMovementPages();
        auto* edits = new ccmgedits(this);
        addBar(edits);
        edits->showButtons({ccmgedits::kEdit});
        resize(1220, 620);
    }

    // Deliberately empty: the base class's Destroy is not run for this form.
    void Destroy() override {}

private:
    void tell(const QString& what) { told_->setText("Požadavek na formulář: " + what); }

    /// A cursor of the table's fields and `moreFields`, sorted as the stock grids search.
    Cursor& cursorLike(const QString& table, const QString& alias, const QString& moreFields) {
        return session().createCursor(alias,
                                      session().cursor(table).structure() + Structure::parse(moreFields),
                                      {{"sjkpov", "sjkpov"}, {"snazev", "snazev"}});
    }

    /// The lines of the warehouse that still wait for delivery: what a receipt would choose from. Lines that
    /// came in long ago stay in the table only.
    void makeLinesToChoose() {
        const Cursor& lines = session().cursor("skobjed");
        Cursor& choice = cursorLike("skobjed", "skobjedzn", "zvol N(1)");
        lines.forEach({{"sklad_id", context().warehouse().sklad_id}}, [&](const Row& line) {
            // Takes a line with 2 of 5 pieces delivered and leaves out one with 5 of 5.
            if (line.number("sklv") < line.number("skusy"))
                choice.insert(choice.matching(line.record()));
        });
        choice.first();
    }

    /// A made-up issue of the first stock items.
    void makeIssue() {
        Cursor& items = session().cursor("sklad");
        Cursor& issue = cursorLike("sklad", "vyd_tmp",
                                   "zvol N(1), sexist N(1), vydano N(8,2), sleva N(5,2), celkem N(10,2), "
                                   "vraceno N(8,2), vratit N(8,2)");
        {
            // The loop moves the same cursor that other users of sklad see, so the guard is set
            // before it, and the block ends the guard's life together with the loop.
            const KeepPosition position(items);
            // Ends after kIssueRows rows or at the last item. With no item in the warehouse
            // first() is false and the issue stays empty, which the loop below bears as well.
            for (bool more = items.first(); more && issue.recordCount() < kIssueRows; more = items.next())
                issue.insert(issue.matching(items.record()));
        }
        for (bool more = issue.first(); more; more = issue.next()) {
            const int number = issue.recordNumber();
            // Varies the quantities: rows 1, 2, 3 and 4 get 2, 3, 1 and 2 pieces. At a socena of
            // 10.00, the first row's celkem is 20.00.
            const Decimal quantity = number % 3 + 1;
            issue.update({{"sexist", number == kRowWithoutItem ? 0 : 1},
                          {"vydano", quantity},
                          {"celkem", quantity * issue.number("socena")}});
        }
        // The loop above has run past the last row, so the grids would otherwise not start at the
        // top.
        issue.first();
    }

    template <class GridClass>
    GridClass& addPage(const QString& caption, const QString& name) {
        Page& page = pages_->addPage(caption);
        auto* grid = new GridClass(&page, name);
        (new QVBoxLayout(&page))->addWidget(grid);
        new cntordermark(&page);
        // A message from the page just left would be misleading here, so it is cleared; the focus
        // lets the keyboard work in the grid at once.
        page.onActivate = [this, grid] {
            told_->clear();
            grid->setFocus();
        };
        return *grid;
    }

    template <class Member>
    static Member& addBelow(Grid& grid, Member* member) {
        // The cast is unchecked and holds because addPage gives each page a QVBoxLayout. A grid
        // placed in another kind of layout must not be passed.
        static_cast<QBoxLayout*>(grid.parentWidget()->layout())->addWidget(member, 0, Qt::AlignLeft);
        return *member;
    }

    static void makeSearchable(SortingGrid& grid) {
        sortByNumberAndName(grid);
        addBelow(grid, new ccheckbox(grid.parentWidget(), "chkIncSearch", "Hledat během psaní")).setValue(1);
    }

    void addStockPages() {
        auto& cards = addPage<cgridkarty>("Karty", "grdKarty");
        // A rate of 21 gives the factor 1.21. It is read once, while the pages are built, and
        // copied into the lambda, which outlives this method.
        const Decimal withVat = 1 + context().configuration().ats_dph(kStandardVat) / 100;
        cards.column(cgridkarty::kSecondPriceColumn).compute = [withVat](const Row& card) {
            return card.number("socena") * withVat;
        };
        makeSearchable(cards);

        auto& list = addPage<cgridvlkarty>("Vlastní karty", "grdVlKarty");
        bindColumns(list, "vsklad", {"sjkpov", "snazev", "scislo", "sjedno", "skusy", "socena", "smisto"});
        // Needs the columns bound already, since field() supplies the caption. Each column gets a
        // third of the default width on top of what fits its content.
        for (SortingColumn* column : list.columns()) {
            column->header.caption = column->field()->caption;
            column->setWidth(column->fittingWidth() + SortingGrid::kDefaultWidth / 3);
        }
        makeSearchable(list);
    }

    void addOrderPages() {
        addPage<cgridobjed>("Objednávky", "grdObjed").readOnly = true;
        auto& lines = addPage<cgridobjed1>("Výběr objednávek", "grdObjed1");
        sortByNumberAndName(lines);
        auto* shape = new cshape3d(lines.parentWidget(), "shpObjednavky");
        setBackColor(*shape, QColor(205, 226, 205));
        (new QHBoxLayout(shape))->addWidget(new clabel(shape, "lblObjednavky", "Řádky objednávek"));
        addBelow(lines, shape);
    }

    // The three grids share the cursor vyd_tmp and with it the current row: moving in one page
    // moves the others too, unlike the two card pages, which have a cursor each.
    void addMovementPages() {
        auto& receipt = addPage<cgridprijem>("Příjem", "grdPrijem");
        bindColumns(receipt, "vyd_tmp",
                    {"sjkpov", "snazev", "smisto", "sjedno", "skusy", "scena", "sucet", "", "", "scislo"});
        for (const int number : cgridprijem::kButtonColumns)
            receipt.column(number).onPress = [this] {
                // The cursor is read at the press, so the message names the row that is current
                // then.
                tell("Výběr k řádku " + session().cursor("vyd_tmp").text("sjkpov"));
            };

        auto& issue = addPage<cgridvydej>("Výdej", "grdVydej");
        // Column 9 is the one bound to srabsk just below. The caption can be set beforehand,
        // because bindColumns keeps the first ten columns and changes nothing but their sources.
        issue.column(kDiscountGroupColumn).header.caption = "RS";
        bindColumns(issue, "vyd_tmp",
                    {"sjkpov", "snazev", "sjedno", "skusy", "scena", "socena", "celkem", "smarkkod", "srabsk",
                     "scislo"});

        auto& credit = addPage<cgriddobrop>("Dobropis", "grdDobrop");
        bindColumns(credit, "vyd_tmp",
                    {"zvol", "sjkpov", "snazev", "sjedno", "skusy", "vydano", "sleva", "socena", "celkem",
                     "vraceno", "vratit"});
        auto& save = addBelow(credit, new ccmdsave(credit.parentWidget(), "cmdsave"));
        save.setEnabled(false);
        save.onClick = [this] {
            // Counted at the click, so rows ticked or cleared since the page was opened are taken
            // into account.
            const auto chosen = session().cursor("vyd_tmp").findAll({{"zvol", 1}});
            tell(QString("Dobropis; vybraných řádků: %1").arg(chosen.size()));
        };
    }

    // Both stay null until createMembers, so tell() cannot be used in Load.
    PageFrame* pages_ = nullptr;
    clabel* told_ = nullptr;
};

}  // namespace

void showWarehouseGrids(Context& context) {
    runForm<GridsHolder>(context);
}

// Hands over the form without running it, so showing it is up to the caller, who owns it through
// the pointer.
FormPtr<Form> makeWarehouseGrids(Context& context) {
    return createForm<GridsHolder>(context);
}

}  // namespace dms
