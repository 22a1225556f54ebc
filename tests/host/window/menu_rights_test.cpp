/*
 * Checks for pairs of user and menu entry that the rights decide the same way in three places: the
 * question whether an entry may be opened, the enabled state of its menu action, and the attempt
 * to open it by name. Each row of the table becomes a test with a fresh workshop logged in as that
 * user.
 */
#include <QMenuBar>

#include "host/window/host_window.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

// The host's menu offers a user only the forms that the user's rights let them work with.
namespace dms {
namespace {

// One expectation: whether this user may work with the form behind this menu entry.
struct Offer {
    int user;
    const char* entry;
    bool offered;
};

// Several entries appear with both answers, such as frmucty for the advisor and the apprentice, so
// a check that gave everybody the same answer would fail.
const Offer kOffers[] = {
    {sample::kAdvisor, "frmucty", true},
    {sample::kApprentice, "frmucty", false},
    {sample::kApprentice, "frmmj", false},
    {sample::kApprentice, "frmsklkat", false},
    {sample::kApprentice, "frmmj_vyber", false},
    {sample::kApprentice, "find_obj", false},
    {sample::kApprentice, "frmstav", false},
    {sample::kApprentice, "kon_stav", false},
    {sample::kApprentice, "frmformatin", false},
    {sample::kAdvisor, "frmExporty", true},
    {sample::kApprentice, "frmExporty", false},
    {sample::kApprentice, "prn_set", true},
    {sample::kApprentice, "frmkontroly", true},
    {sample::kStorekeeper, "frmstav", true},
    {sample::kApprentice, "cntaction_akce", false},
    {sample::kApprentice, "cgridkarty", true},
};

class TheMenu : public testing::TestWithParam<Offer> {};

TEST_P(TheMenu, OffersWhatTheUsersRightsAllow) {
    const Offer offer = GetParam();
    TestWorkshop workshop(offer.user);
    // The result is dereferenced at once, so the table may hold only names that the menu knows.
    const MenuEntry& entry = *findMenuEntry(offer.entry);
    EXPECT_EQ(mayOpenMenuEntry(entry, workshop.host()), offer.offered);

    HostWindow window(workshop.host());
    showWindow(window);
    // The action is found by its object name, which equals the entry's name. A refused entry must
    // still be there, only disabled.
    QAction* action = window.menuBar()->findChild<QAction*>(offer.entry);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->isEnabled(), offer.offered);
    // An allowed entry is not opened here; the rest concerns refusals.
    if (offer.offered)
        return;

    // Asked for by name all the same, as under --open, it tells the user and opens nothing.
    EXPECT_FALSE(openMenuEntry(entry, workshop.host(), nullptr));
    const QStringList told = workshop.desktop.takeTexts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Na „")) << told[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rights, TheMenu, testing::ValuesIn(kOffers), [](const auto& info) {
    // A test name may not contain a minus sign, so a negative user number is written as 0: user -1
    // with prn_set gives "User0_prn_set".
    return QString("User%1_%2")
        .arg(info.param.user < 0 ? 0 : info.param.user)
        .arg(info.param.entry)
        .toStdString();
});

}  // namespace
}  // namespace dms
