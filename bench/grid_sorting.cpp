// A header click, a search by typing and the find bar on a price list of a million rows, against one pass
// over the table.
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <cstdio>

#include "bench/measure.h"
#include "bench/sample_site.h"
#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "kvu_libs/classlbs/ccontrols/grids/cgrid.h"
#include "kvu_libs/classlbs/cfind/find_cnt.h"
#include "platform/tables/transaction.h"

namespace dms {
namespace {

constexpr qint64 kRows = 1'000'000;

void makePriceList(DataSession& session, const QString& path) {
    Cursor& prices =
        session.createTable(path, {Structure::parse("sjkpov C(20), snazev C(40), scena N(12,2)")},
                            {.alias = "cenik", .exclusive = true});
    Transaction transaction(session, Transaction::Kind::Bulk);
    for (qint64 row = 0; row < kRows; ++row) {
        // 7919 and 104729 share no factor with 1,000,000, so codes and names each take every
        // number from 0 to 999,999 once. Row 1 becomes KV0007919 and "Díl 104729". The searches
        // below rely on each value existing exactly once.
        const Value values[] = {QString("KV%1").arg(row * 7919 % kRows, 7, 10, QChar(u'0')),
                                QString("Díl %1").arg(row * 104729 % kRows), row % 5000};
        prices.insertRow(values);
    }
    transaction.commit();
    // The tags are added after the rows are committed, while the table is still open exclusively.
    // The form's columns name them in `lcOrder`.
    prices.addTag({"cislo", "sjkpov"});
    prices.addTag({"nazev", "snazev"});
    session.close("cenik");
    // Opened again under the same alias, which the grid, the find bar and `measure` all use.
    session.open(path, {.alias = "cenik", .readOnly = true});
}

// Puts the grid and the find bar on one cursor, `cenik`, which must be open before the form is
// created.
struct PriceListForm : Form, GridHost, FindHost {
    explicit PriceListForm(Context& context) : Form(context, "cenik") {}

    void createMembers() override {
        grid = new cgrid(this);
        grid->setRecordSource("cenik");
        grid->column(1).controlSource = "sjkpov";
        grid->column(1).lcOrder = "cislo";
        grid->column(2).controlSource = "snazev";
        grid->column(2).lcOrder = "nazev";
        new cntordermark(this);
        auto* rows = new QVBoxLayout(this);
        rows->addWidget(grid);
        rows->addWidget(bar = new find_cnt(this));
        toGrid = grid;
        // Pairs the searched field with the tag that orders it.
        toFindKey = {"cenik", {{"sjkpov", "cislo"}}};
        bar->find_seek();
        resize(900, 600);
    }

    cgrid* grid = nullptr;
    find_cnt* bar = nullptr;
};

/// Until the window has been painted.
double millisecondsOf(const std::function<void()>& action) {
    return 1000 * secondsOf([&] {
               action();
               // The events are handled inside the timed part, so the repainting that the action
               // asked for is included.
               QApplication::processEvents();
           });
}

/// False when the bar found the wrong rows.
bool measureFindBar(PriceListForm& form, double scan) {
    find_txt& number = *form.bar->boxes()[0];
    double key = 0;
    for (const QChar typed : QString("KV0912345")) {
        QKeyEvent press(QEvent::KeyPress, typed.unicode(), {}, typed);
        // Keeps the slowest of the nine keys, as one long stall would be lost in an average. The
        // event is delivered directly, so its handler has finished when `sendEvent` returns.
        key = std::max(key, millisecondsOf([&] { QApplication::sendEvent(&number, &press); }));
    }
    // The search has to move the grid's cursor to the typed number; the filter that follows would
    // hide a wrong position, so it is noted here.
    const bool sought = form.grid->source()->text("sjkpov") == "KV0912345";

    form.bar->toggle();
    find_txt& name = *form.bar->boxes()[1];
    name.setValue("Díl 999999");
    const double filter = millisecondsOf([&] { form.bar->create_filter(&name); });
    std::printf("find_bar_key_ms %.1f\nfind_bar_filter_ms %.1f\n", key, filter);
    std::printf("find_bar_key_per_scan %.3f\nfind_bar_filter_per_scan %.3f\n", key / scan, filter / scan);
    // Only one row bears the name "Díl 999999", so any other count means a wrong filter.
    return sought && form.grid->model()->rowCount() == 1;
}

int measure() {
    SampleSite site;
    Workshop& host = site.host();
    makePriceList(host.session(), "cenik.dbf");
    const Cursor& prices = host.session().cursor("cenik");

    const auto form = createForm<PriceListForm>(host.context());
    cgrid& grid = *form->grid;
    // The first painting is done here, untimed, so that it is not charged to the scan.
    millisecondsOf([&] { form->show(); });

    // One field of every row is read, as the yardstick by which the other times are divided.
    const double scan = millisecondsOf([&] { prices.forEach([](const Row& row) { row.text("sjkpov"); }); });
    double click = 0;
    // Repeated clicks on the name column, then one on the number column. That one must come last,
    // because the typed search below works on column 1.
    for (const int column : {2, 2, 2, 1})
        click = std::max(click, millisecondsOf([&] { grid.setorder(grid.column(column)); }));
    double key = 0;
    for (const QChar typed : QString("KV0987654"))
        key = std::max(key, millisecondsOf([&] { grid.grdfindret(typed, grid.column(1)); }));

    std::printf("grid_table_scan_ms %.1f\ngrid_header_click_ms %.1f\ngrid_typed_key_ms %.1f\n", scan, click,
                key);
    std::printf("grid_header_click_per_scan %.3f\ngrid_typed_key_per_scan %.3f\n", click / scan, key / scan);
    // The find bar is measured only if the typed search ended on the right row; a wrong result in
    // either makes the exit code 1.
    return prices.text("sjkpov") == "KV0987654" && measureFindBar(*form, scan) ? 0 : 1;
}

}  // namespace
}  // namespace dms

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    return dms::measure();
}
