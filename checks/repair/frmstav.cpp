/*
 * Shows one stock item's movements and batches through two views that are filtered by
 * `lnPoloz_id`, beside the plain table of all items. Load() opens the error list and the views,
 * createMembers() puts the three lists on their pages, and the base form requeries a view when its
 * page is entered. Each balance check arrives in showBalance(), which updates the header and
 * enables or disables the batch page.
 */
#include "checks/repair/frmstav.h"

#include <QBoxLayout>

#include "checks/stock/error_list.h"
#include "checks/stock/item_rows.h"
#include "kvu_libs/classlbs/cforms/columns/column_set.h"

namespace dms {
namespace {

constexpr int kBatchPage = 3;
constexpr int kCaptionMargins = 10;
constexpr auto kCardView = "vSkarty_k";
constexpr auto kBatchView = "vSkzasob_k";

struct DefaultField {
    const char* name;
    int width;
};

// The order of the entries is the order of the columns, and each width is a minimum in pixels.
constexpr DefaultField kItemDefaults[] = {{"SJKPOV", 120}, {"SNAZEV", 180}, {"SCISLO", 120}, {"SJEDNO", 35},
                                          {"SKUSY", 80},   {"SCENA", 80},   {"SOCENA", 80},  {"SMISTO", 80}};
constexpr DefaultField kCardDefaults[] = {
    {"KOD", 40},    {"ID", 60},      {"SPRIJEM_ID", 60}, {"POLOZ_ID", 60}, {"SJKPOV", 120}, {"SCENA", 80},
    {"SPOCET", 60}, {"SSPOCET", 60}, {"DDAT", 100},      {"C_DOKL", 100},  {"ZAS_ID", 60}};
constexpr DefaultField kBatchDefaults[] = {{"ZAS_ID", 60},  {"POLOZ_ID", 60}, {"SPRIJEM_ID", 60},
                                           {"C_DOKL", 120}, {"SJKPOV", 120},  {"SCENA", 80},
                                           {"SPOCET", 60},  {"SSPOCET", 60},  {"SKOD", 60}};

}  // namespace

frmstav::frmstav(Context& caller, qint64 poloz_id, bool llNext)
    : StockRepairForm(caller, "frmstav", poloz_id, RepairLayout::Style::FollowsTables), llNext_(llNext) {
    // The base constructor assigns the table list, so this one is appended to it.
    dataEnvironment.tables.push_back({caller.dataPath("sklady\\sklady.dbc"), "skodpoh"});
}

bool frmstav::Load() {
    StockRepairForm::Load();
    errorList = &StockErrorList::open(context());
    openCardView();
    Cursor& batches = session().cursor("skzasob");
    // The lambda reads `lnPoloz_id` at each requery, not now, so the same view serves whichever
    // item is current when the page is entered.
    batches_.emplace(
        batches,
        EditableView::Definition{
            .alias = kBatchView,
            .listRows = [this, &batches](const auto& visit) { visitRowsOfItem(batches, lnPoloz_id, visit); },
        });
    return true;
}

void frmstav::openCardView() {
    const Field kod{.name = "kod", .width = 6, .caption = text("KVU367"), .comment = text("KVU368")};
    Cursor& movements = session().cursor("skarty");
    // A tag named like a field gives that column its sort order in designColumns(). DTOS writes a
    // date as year, month and day, so the text sorts by time.
    card_.emplace(movements,
                  EditableView::Definition{
                      .alias = kCardView,
                      .computedField = kod,
                      .compute = movementCodes(session().cursor("skodpoh")),
                      .listRows = [this, &movements](
                                      const auto& visit) { visitRowsOfItem(movements, lnPoloz_id, visit); },
                      .tags = {{"sjkpov", "sjkpov"}, {"snazev", "UPPER(snazev)"}, {"ddat", "DTOS(ddat)"}},
                  });
}

void frmstav::createMembers() {
    StockRepairForm::createMembers();
    setWindowTitle(text("KVU344"));
    cntHlavicka_ = new BalancePanel(this);
    body->insertWidget(0, cntHlavicka_);

    Cpageframe1->setPageCaption(1, text("KVU345"));
    Cpageframe1->setPageCaption(2, text("KVU346"));
    Cpageframe1->addPage(text("KVU347"));
    // Pages are filled in the order of these calls, so the batches must come third to match
    // kBatchPage.
    toGrid1 = &addList("sklad");
    toGrid2 = &addList(kCardView, &*card_);
    toGrid3 = &addList(kBatchView, &*batches_);

    auto* next = new ccmdobecny(this, "cmdNext", "next.bmp", "KVU357");
    // `llRetval` is handed back as it stands, which is false until a leave() has set it.
    next->onClick = [this] { leave(1, llRetval); };
    next->setVisible(llNext_);
    buttonRow->insertWidget(buttonRow->indexOf(Ccmdstorno), next);
}

void frmstav::designColumns(SortingGrid& grid) {
    StockRepairForm::designColumns(grid);
    if (&grid == toGrid2)
        grid.column(1).readOnly = true;  // Kod is only worked out
}

void frmstav::showBalance(const StockBalance& balance) {
    cntHlavicka_->display(balance);
    Cpageframe1->setPageEnabled(kBatchPage, balance.keepsBatches);
}

void frmstav::grddefault() {
    using Fields = std::span<const DefaultField>;
    const Fields fields = toGrid == toGrid1   ? Fields(kItemDefaults)
                          : toGrid == toGrid2 ? Fields(kCardDefaults)
                                              : Fields(kBatchDefaults);
    const QFontMetrics header(ColumnFonts::defaults().header);
    int row = 0;
    for (const auto& [name, pixels] : fields) {
        // loadcolumn() is given numbers from 1, while `taDefault` is indexed from 0.
        loadcolumn(++row, toGrid->source()->alias() + '.' + name, pixels);
        // The captions are the host's, and may be longer than the designed widths.
        ColumnEntry& column = toGrid->taDefault[row - 1];
        // A caption 60 pixels wide over SJEDNO gives 60 + 10 = 70, more than the designed 35; one
        // of 20 gives 30, so 35 stays.
        column.width = std::max(pixels, header.horizontalAdvance(column.caption) + kCaptionMargins);
    }
}

}  // namespace dms
