/*
 * Checks the button bars and single buttons on a holder form that records the calls it receives.
 * Clicks are followed by takeCalls, which returns the recorded calls and clears them for the next
 * step. In the bars, an action button whose name begins with "c" has a twin beginning with "x"
 * that passes the click on to it. Placement is read from the buttons' positions on screen, not
 * from the bar's own list.
 */
#include "kvu_libs/classlbs/ccontrols/buttons/toolbars.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "tests/kvu_libs/classlbs/ccontrols/holder.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Toolbars = HolderTest;

void makeBars(Form& form) {
    put<ccmgedits>(form);
    put<ccmgtools>(form);
}

QStringList shownFromLeft(const ButtonBar& bar) {
    // A map sorted by the x position puts the names in order from the left. Two visible buttons at
    // the same place would leave just one name, so an overlap also fails the comparison.
    std::map<int, QString> byPlace;
    for (const BarButton* button : bar.buttons()) {
        if (button->isVisible())
            byPlace[button->x()] = button->objectName();
    }
    QStringList names;
    for (const auto& [x, name] : byPlace)
        names << name;
    return names;
}

TEST_F(Toolbars, ButtonsAndTheirTwinsCallTheForm) {
    auto& form = open(makeBars);
    // The print button starts hidden, and its twin does nothing while it is; it has to be shown
    // for its row of the table to work.
    member(form, "ccmdPrint").show();
    const std::pair<QString, QString> relays[] = {
        {"cmdNew", "recnew"},       {"cmdEdit", "recedit"},     {"cmdDelete", "recdelete"},
        {"cmdSave", "recsave"},     {"cmdRevert", "recrevert"}, {"cmdFind", "grdfind"},
        {"cmdFilter", "grdfilter"}, {"cmdPrint", "grdprint"},   {"cmdProp", "grdproperties"},
    };
    for (const auto& [name, call] : relays) {
        // The names are put together from a prefix and the common part: "cmdNew" gives "ccmdNew"
        // and "xcmdNew". Both clicks must end in the same call.
        click(form, 'c' + name);
        click(form, 'x' + name);
        EXPECT_THAT(form.takeCalls(), ElementsAre(call, call));
    }
}

TEST_F(Toolbars, TwinCannotReachADisabledOrHiddenAction) {
    auto& form = open(makeBars);
    member(form, "ccmdSave").setEnabled(false);
    click(form, "xcmdSave");
    click(form, "xcmdPrint");
    EXPECT_THAT(form.takeCalls(), IsEmpty());
}

TEST_F(Toolbars, ShowTheChosenButtonsInTheOrderOfTheList) {
    auto& form = open(makeBars);
    // Until a form chooses, in the order in which the bar has them rather than by their numbers.
    EXPECT_THAT(
        shownFromLeft(member<ccmgtools>(form, "Ccmgtools")),
        ElementsAre("ccmdFind", "ccmdProp", "ccmdFilter", "xcmdPrint", "xcmdFind", "xcmdProp", "xcmdFilter"));
    auto& bar = member<ccmgedits>(form, "Ccmgedits");
    EXPECT_THAT(shownFromLeft(bar),
                ElementsAre("ccmdNew", "ccmdSave", "ccmdRevert", "ccmdDelete", "ccmdEdit", "xcmdNew",
                            "xcmdSave", "xcmdRevert", "xcmdDelete", "xcmdEdit"));

    // The numbers name buttons, and their order in the list is the order on the bar: 5 is
    // ccmdRevert, 2 is ccmdEdit and 3 is ccmdDelete.
    bar.showButtons({5, 2, 3});
    // Lets the new arrangement take effect before positions and widths are read.
    settle();
    EXPECT_THAT(shownFromLeft(bar), ElementsAre("ccmdRevert", "ccmdEdit", "ccmdDelete"));
    EXPECT_EQ(bar.ccmdRevert->pos(), QPoint(5, 5));
    // The width is made up of the three buttons, 2 pixels for each, and a margin of 5 at both
    // ends.
    EXPECT_EQ(bar.width(),
              bar.ccmdRevert->width() + bar.ccmdEdit->width() + bar.ccmdDelete->width() + 3 * 2 + 10);

    // A number that names no button, or one that is shown already, leaves a button's room.
    const int widest =
        std::ranges::max({bar.ccmdNew, bar.ccmdSave, bar.ccmdRevert, bar.ccmdDelete, bar.ccmdEdit}, {},
                         [](QWidget* button) { return button->width(); })
            ->width();
    for (const std::vector<int>& numbers : {std::vector{5, 9, 2, 3}, {5, 5, 2, 3}}) {
        bar.showButtons(numbers);
        settle();
        EXPECT_THAT(shownFromLeft(bar), ElementsAre("ccmdRevert", "ccmdEdit", "ccmdDelete"));
        // QRect::right() is the last pixel inside the button, hence the 1. Then come the empty
        // room, as wide as the widest button, and the gap of 2.
        EXPECT_EQ(bar.ccmdEdit->x(), bar.ccmdRevert->geometry().right() + 1 + widest + 2);
    }
    // An empty list hides the whole bar instead of leaving an empty strip.
    bar.showButtons({});
    EXPECT_FALSE(bar.isVisible());
}

using SingleButtons = HolderTest;

TEST_F(SingleButtons, FolderPickerKeepsThePathWhenCancelled) {
    auto& form = open([](Form& holder) {
        put<ctextbox>(holder, "txtIni_data")->setValue("stara");
        put<cmdpath>(holder, "pick");
    });
    auto& box = member<ctextbox>(form, "txtIni_data");
    // Answers for two dialogs in turn: the first is cancelled, the second picks a folder.
    desktop.chosenPaths = {std::nullopt, "nova"};
    click(form, "pick");
    EXPECT_EQ(box.value(), Value("stara"));
    click(form, "pick");
    EXPECT_EQ(box.value(), Value("nova"));
    // The picker has to leave the earlier value here, as it was before the new path replaced it.
    EXPECT_EQ(box.lcOldValue, Value("stara"));
}

TEST_F(SingleButtons, StateButtonCallsTheFormAndCancelReleasesIt) {
    auto& form = open([](Form& holder) {
        put<ccmdstavy>(holder, "state");
        put<ccmdstorno>(holder);
    });
    click(form, "state");
    EXPECT_THAT(form.takeCalls(), ElementsAre("grdFilterStav"));
    click(form, "Ccmdstorno");
    EXPECT_TRUE(form.isReleased());
}

}  // namespace
}  // namespace dms
