// A sorted grid over a price list of a million rows: the time until it is on the screen, over the time of the
// engine's own scan of that table.
#include <QApplication>
#include <QBoxLayout>
#include <QScrollBar>
#include <cstdio>
#include <set>

#include "bench/measure.h"
#include "bench/sample_site.h"
#include "platform/tables/transaction.h"
#include "platform/values/text.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/grid/grid.h"

namespace dms {
namespace {

constexpr int kRows = 1'000'000;
constexpr int kRounds = 5;

void makePriceList(DataSession& session) {
    const Structure structure =
        Structure::parse("code C(20), name C(40), unit C(3), price N(10,2), cost N(10,2)");
    Cursor& prices = session.createTable("prices", {structure, {{"code", "code"}}}, {.exclusive = true});
    Transaction transaction(session, Transaction::Kind::Bulk);
    // 64-bit, because the product below reaches about 2.65 * 10^15.
    for (qint64 row = 0; row < kRows; ++row) {
        // The codes come in no order, so the sorted list leaps about the file.
        const Value values[] = {
            QString("P%1").arg(row * 2'654'435'761 % 999'999'937),
            QString(row % 7 ? "Brzdový kotouč typ %1" : "Olejový filtr typ %1").arg(row % 9973), "ks",
            Decimal::scaled(row, 2), Decimal::scaled(row / 2, 2)};
        prices.insertRow(values);
    }
    transaction.commit();
    // Ends the exclusive use, so that the forms and the scan can open the table themselves.
    session.close("prices");
}

// A form with nothing but the grid, which also notes the rows that the grid asks about. Its
// private session opens the table in code order, so each new form pays for the opening and the
// ordering.
class PriceListForm : public Form {
public:
    explicit PriceListForm(Context& context) : Form(context, "prices", Session::Private) {
        dataEnvironment.tables.push_back({.source = "prices", .options = {.order = "code"}});
    }

    Grid* grid = nullptr;
    std::set<RecordNumber> rowsRead;

protected:
    void createMembers() override {
        grid = new Grid(this);
        grid->setRecordSource("prices");
        for (const Field& field : grid->source()->structure())
            grid->addColumn(field.name, field.name);
        // Serves as a probe: it returns the default look and only records the row. Being a set,
        // `rowsRead` counts a row once however many cells or repaints ask for it.
        grid->rowStyle = [this](const Row& row) {
            rowsRead.insert(row.recordNumber());
            return CellLook{};
        };
        (new QVBoxLayout(this))->addWidget(grid);
        resize(800, 600);
    }
};

FormPtr<PriceListForm> showGrid(Context& context) {
    auto form = createForm<PriceListForm>(context);
    if (!form || form->grid->model()->rowCount() != kRows)
        throw Error(kOperationFailed, "the grid lacks rows");
    // Forgets rows styled while the form was being built, so that the loop below waits for those
    // asked for after `show`.
    form->rowsRead.clear();
    form->show();
    // Runs the event loop until the grid has asked for the style of at least one row, the sign
    // that it is drawing.
    while (form->rowsRead.empty())
        QApplication::processEvents();
    return form;
}

void scan(DataSession& session) {
    OpenTables tables(session);
    const Cursor& prices = tables.use("prices");
    const int name = prices.structure().indexOf("name");
    const QString sought = "FILTR";
    int found = 0;
    prices.forEach([&](const Row& row) { found += upper(row.text(name)).contains(sought); });
    // Every seventh row is an "Olejový filtr", so finding none means that the scan did not do its
    // work.
    if (found == 0)
        throw Error(kOperationFailed, "the scan found nothing");
}

double bestTime(const std::function<void()>& work) {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round)
        times.push_back(secondsOf(work));
    // The fastest round is the one least disturbed by the rest of the system.
    return std::ranges::min(times);
}

void run() {
    SampleSite site;
    Workshop& workshop = site.host();
    workshop.context().goEr->lPreskocDialog = true;
    makePriceList(workshop.session());

    // The returned form is dropped at once, so each round builds, shows and destroys its own.
    const double opening = bestTime([&] { showGrid(workshop.context()); });
    std::printf("grid_open_vs_scan %.2f\n", opening / bestTime([&] { scan(workshop.session()); }));

    const auto form = showGrid(workshop.context());
    // Leaves out the rows of the first screen, so that the figure covers the scroll alone.
    form->rowsRead.clear();
    form->grid->verticalScrollBar()->setValue(kRows / 2);
    // Paints at once instead of waiting for the event loop, so the set is filled before its size
    // is printed.
    form->grid->viewport()->repaint();
    std::printf("grid_rows_read_per_scroll %zu\n", form->rowsRead.size());
}

}  // namespace
}  // namespace dms

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    dms::setUpAppearance();
    dms::run();
}
