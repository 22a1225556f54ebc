#include <QTimer>

#include "kvu_libs/classlbs/ccnts/basedatacontainer.h"
#include "kvu_libs/classlbs/ccnts/cclose.h"
#include "kvu_libs/classlbs/ccnts/cfg_serw.h"
#include "tests/kvu_libs/classlbs/ccontrols/holder.h"

namespace dms {
namespace {

using SmallContainers = HolderTest;

TEST_F(SmallContainers, GovernorCountsAndTracksItsTable) {
    Cursor& table = parts();
    table.remove();
    table.goTo(0);
    session().settings().hideDeleted = false;
    auto& form = open([](Form& holder) { put<basedatacontainer>(holder); });
    basedatacontainer* governor = basedatacontainer::ogovernor(form);
    ASSERT_NE(governor, nullptr);
    EXPECT_EQ(governor->crecordsource(), "dily");
    EXPECT_EQ(governor->nreccnt, 3);
    EXPECT_EQ(table.recordNumber(), 4);

    table.setBuffering(Buffering::OptimisticTable);
    table.set("nazev", "jiný");
    form.refresh();
    EXPECT_EQ(governor->crecstate, "11211");
    governor->record_revert();
    EXPECT_EQ(table.text("nazev"), "ab a");
    governor->record_new();
    form.refresh();
    EXPECT_EQ(governor->crecstate, "33333");
    table.goTo(0);
    form.refresh();
    EXPECT_TRUE(governor->lemptytable);

    form.release();
    EXPECT_EQ(basedatacontainer::ogovernor(form), nullptr);
}

TEST_F(SmallContainers, BarCodeDialogWritesNothingFromAnEmptyBox) {
    Cursor& card =
        session().createCursor("vsklad", Structure::parse("sjkpov C(9), snazev C(9), scarkod C(13)"));
    card.insert();
    const struct {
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
    Context host = context();
    host.goSklad = &warehouse;
    session().settings().formats = {.dates = Formats::Dates::American, .century = false};
    cfg_serw frame(host);
    frame.start();
    EXPECT_EQ(dateText(QDate(2024, 12, 31), host.formats()), "31.12.2024");
    EXPECT_THAT(frame.procedureLibraries(),
                testing::ElementsAre("obecne", "obecnevr", "obecnekv", "defclass"));

    QTimer::singleShot(0, [&frame] { frame.shutDown(); });
    QApplication::exec();
    frame.shutDown();
    EXPECT_EQ(warehouse.saves, 1);
}

}  // namespace
}  // namespace dms
