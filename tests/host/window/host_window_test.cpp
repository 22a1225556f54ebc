/*
 * Drives the host's main window with real key presses and compares its lists and the current job
 * order with the sample data. The window shares the host and its tables with the fixture, so a
 * test can read through table() the row that the window has selected. Other users and exclusive
 * work are played by a second workshop or session on the same folder.
 */
#include "host/window/host_window.h"

#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;

class TheHostWindow : public testing::Test, public TestWorkshop {
protected:
    TheHostWindow() { showWindow(window); }

    // Reads the texts of one column, counted from 0, from the top-level rows of the named list, in
    // the order shown.
    QStringList column(const QString& list, int number) {
        const auto& shown = member<RowList>(window, list);
        QStringList texts;
        for (int i = 0; i < shown.topLevelItemCount(); ++i)
            texts << shown.topLevelItem(i)->text(number);
        return texts;
    }

    // Built after the TestWorkshop base, whose host() it needs, and shown only in the
    // constructor's body.
    HostWindow window{host()};
};

TEST_F(TheHostWindow, ShowsWhatTheChosenJobOrderHolds) {
    EXPECT_THAT(column("aopozice", 0), ElementsAre());
    pressKey(Qt::Key_Down);
    EXPECT_THAT(column("skkobjed", 0), ElementsAre("KV3012001"));

    // The first Down chose the calculation order, and this second one reaches the filed order.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(table("aozak").text("czak"), sample::kFiledOrder);
    EXPECT_THAT(column("aopozice", 5), ElementsAre("540,00", "1 350,00"));
    EXPECT_THAT(column("skrezer", 2), ElementsAre("4,50", "1,00"));
    EXPECT_THAT(column("skkobjed", 0), ElementsAre());
}

TEST_F(TheHostWindow, RefreshingShowsAColleaguesWorkAndKeepsTheJobOrder) {
    pressKey(Qt::Key_Down);
    // A second workshop on the same folder writes as another user, and its row is expected in the
    // list after F5.
    TestWorkshop colleague(folder(), sample::kStorekeeper);
    colleague.table("aotext").insert({{"czak", sample::kCalculationOrder}, {"t_poloz", "Volal zákazník"}});
    pressKey(Qt::Key_F5);
    EXPECT_THAT(column("aotext", 0), ElementsAre("Volal zákazník"));
}

TEST_F(TheHostWindow, EnterOpensTheInspectionOfTheChosenJobOrder) {
    pressKey(Qt::Key_Down);
    // Set up before Return is pressed, so that the chooser is answered when it appears.
    const WhenShown chooser("frmSeznamProhlidek214", [&](Form& form) {
        EXPECT_EQ(table("aozak").text("czak"), sample::kCalculationOrder);
        click(form, "cmdStorno");
    });
    pressKey(Qt::Key_Return);
    settle();
}

TEST_F(TheHostWindow, GetsItsTablesBackAfterAnExclusiveFormHasFailed) {
    selectOrder(sample::kFiledOrder);
    const MenuEntry entry{"import", "Import",
                          [](Workshop& host, QWidget*) {
                              DataSession own(host.session().engine());
                              own.open(host.context().dataPath("sklady\\sklad"), {.exclusive = true});
                              throw Error(kAborted, "Import selhal.");
                          },
                          true};
    EXPECT_FALSE(openMenuEntry(entry, host(), &window));
    // The error thrown by the entry does not reach the test as an exception: openMenuEntry returns
    // false and the error is collected here.
    EXPECT_THAT(takeErrors(), ElementsAre(testing::Property(&Error::number, kAborted)));
    EXPECT_EQ(table("aozak").text("czak"), sample::kFiledOrder);
}

}  // namespace
}  // namespace dms
