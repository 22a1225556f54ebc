/*
 * Tests the small containers that support a form: the governor that watches a table, the sort mark
 * over a grid column, the bar code dialog and the frame around the program. Most tests build a
 * holder form, change a cursor or a property, call refresh and read what the container shows. The
 * dialog and the frame run event loops, so their steps are set up before the loop starts.
 */
#include <QTimer>

#include "kvu_libs/classlbs/ccnts/basedatacontainer.h"
#include "kvu_libs/classlbs/ccnts/cclose.h"
#include "kvu_libs/classlbs/ccnts/cfg_serw.h"
#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "tests/kvu_libs/classlbs/ccontrols/holder.h"

namespace dms {
namespace {

using SmallContainers = HolderTest;

TEST_F(SmallContainers, GovernorCountsAndTracksItsTable) {
    Cursor& table = parts();
    table.remove();
    table.goTo(0);
    // Deleted rows now stay visible to the cursor, yet the governor must leave them out: it counts
    // 3 of the four rows.
    session().settings().hideDeleted = false;
    auto& form = open([](Form& holder) { put<basedatacontainer>(holder); });
    basedatacontainer* governor = basedatacontainer::ogovernor(form);
    ASSERT_NE(governor, nullptr);
    EXPECT_EQ(governor->crecordsource(), "dily");
    EXPECT_EQ(governor->nreccnt, 3);
    EXPECT_EQ(table.recordNumber(), 4);

    // Buffering keeps the edit unsaved, so that it shows in crecstate and record_revert can undo
    // it. In that text 1 marks what is untouched, 2 the edited field, and a new row has 3
    // throughout.
    table.setBuffering(Buffering::OptimisticTable);
    table.set("nazev", "jiný");
    form.refresh();
    EXPECT_EQ(governor->crecstate, "11211");
    governor->record_revert();
    EXPECT_EQ(table.text("nazev"), "ab a");
    governor->record_new();
    form.refresh();
    EXPECT_EQ(governor->crecstate, "33333");
    // No row is current now, and lemptytable reports that even though the table has rows.
    table.goTo(0);
    form.refresh();
    EXPECT_TRUE(governor->lemptytable);

    form.release();
    EXPECT_EQ(basedatacontainer::ogovernor(form), nullptr);
}

TEST_F(SmallContainers, GovernorCountsOnlyUndeletedRowsAndNothingOfAnEmptyTable) {
    Cursor& table = parts();
    session().settings().hideDeleted = false;
    table.goTo(1), table.remove();
    table.goTo(3), table.remove();
    // Counting has to put the cursor back on this row, as the check after the form is opened
    // shows.
    table.goTo(2);
    Cursor& empty = session().createCursor("prazdna", Structure::parse("kod C(6)"));
    // The governor takes the selected table as its source, so the parts are selected again after
    // the second cursor is made.
    session().select("dily");
    auto& form = open([](Form& holder) { put<basedatacontainer>(holder); });
    basedatacontainer& governor = *basedatacontainer::ogovernor(form);
    EXPECT_EQ(governor.nreccnt, 2);
    EXPECT_EQ(table.recordNumber(), 2);

    table.goTo(4), table.remove();
    EXPECT_EQ(governor.record_cnt(), 1);
    governor.setRecordSource("prazdna");
    EXPECT_EQ(governor.record_cnt(), 0);
    EXPECT_TRUE(empty.atEnd());
    // No source gives no count at all, as distinct from the 0 of an empty table.
    governor.setRecordSource("");
    EXPECT_EQ(governor.record_cnt(), std::nullopt);
}

TEST_F(SmallContainers, SortMarkFallsBackOnItsOwnOrderOnlyWhileItHasAHeader) {
    cntordermark* mark = nullptr;
    Grid* grid = nullptr;
    parts();
    auto& form = open([&](Form& holder) {
        grid = put<Grid>(holder, "grid");
        grid->setRecordSource("dily");
        grid->addColumn("Kód", "dily.kod", 80);
        mark = new cntordermark(&holder);
    });
    // The order is set but there is no column to mark yet, so the mark must stay hidden. Once it
    // has a header, 1 shows the ascending picture, 2 the descending one, and 0 hides the mark.
    mark->iorder = 1;
    form.refresh();
    EXPECT_FALSE(mark->isVisible()) << "no header";

    mark->setHeader(&grid->column(1));
    form.refresh();
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->imgAscending->isVisible());
    EXPECT_FALSE(mark->imgDescending->isVisible());

    mark->iorder = 2;
    form.refresh();
    EXPECT_TRUE(mark->imgDescending->isVisible());
    EXPECT_FALSE(mark->imgAscending->isVisible());

    mark->iorder = 0;
    form.refresh();
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(SmallContainers, BarCodeDialogWritesNothingFromAnEmptyBox) {
    Cursor& card =
        session().createCursor("vsklad", Structure::parse("sjkpov C(9), snazev C(9), scarkod C(13)"));
    card.insert();
    const struct {
        // The typed text, the button that closes the dialog and the code expected in the card,
        // which holds "111" before each case. A box with only a space counts as empty, and then
        // even the delete button leaves the code as it is.
        QString typed, button, stored;
    } cases[] = {{"222", "Ccmdok", "222"},
                 {" ", "Ccmdok", "111"},
                 {"222", "Ccmddelete", ""},
                 {" ", "Ccmddelete", "111"},
                 {"222", "Ccmdstorno", "111"}};
    for (const auto& step : cases) {
        card.set("scarkod", "111");
        const WhenShown dialog("cclose", [&](Form& form) {
            EXPECT_EQ(member<ctextbox>(form, "txtScarkod").value(), Value("111"));
            enterText(form, "txtScarkod", step.typed);
            click(form, step.button);
        });
        runForm<cclose>(context());
        EXPECT_EQ(card.text("scarkod"), step.stored) << step.button.toStdString();
    }
}

struct CountingWarehouse : CurrentWarehouse {
    void save_inf() override { ++saves; }
    int saves = 0;
};

TEST_F(SmallContainers, FrameSetsTheDatesAndEndsTheEventLoopWithOneSave) {
    CountingWarehouse warehouse;
    // A copy, so that the pointer to the local warehouse does not stay behind in the fixture's
    // context.
    Context host = context();
    host.goSklad = &warehouse;
    // Deliberately differs from the Czech form, so the date below comes out right only if start
    // sets the formats.
    session().settings().formats = {.dates = Formats::Dates::American, .century = false};
    cfg_serw frame(host);
    frame.start();
    EXPECT_EQ(dateText(QDate(2024, 12, 31), host.formats()), "31.12.2024");
    EXPECT_THAT(frame.procedureLibraries(),
                testing::ElementsAre("obecne", "obecnevr", "obecnekv", "defclass"));

    // The timer fires only inside exec, which returns because shutDown ends the loop. The second
    // shutDown, called directly, must not save again.
    QTimer::singleShot(0, [&frame] { frame.shutDown(); });
    QApplication::exec();
    frame.shutDown();
    EXPECT_EQ(warehouse.saves, 1);
}

}  // namespace
}  // namespace dms
