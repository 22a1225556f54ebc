/*
 * Tests the controls built of several parts: progress panel, labelled fields, date with calendar,
 * link, file name dialog, error manager and check menu. Windows that wait for an answer are served
 * by a WhenShown handler, which has to exist before the step that opens them. Results are read
 * from the calls noted by the form, from the cursor and from the desktop, which records messages
 * and opened targets instead of showing them.
 */
#include "kvu_libs/classlbs/ccontrols/err_serw.h"
#include "kvu_libs/classlbs/ccontrols/find_file.h"
#include "kvu_libs/classlbs/ccontrols/panels/check_menu.h"
#include "kvu_libs/classlbs/ccontrols/panels/field_panels.h"
#include "kvu_libs/classlbs/ccontrols/panels/progress_panel.h"
#include "platform/tables/transaction.h"
#include "tests/kvu_libs/classlbs/ccontrols/holder.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Panels = HolderTest;

TEST_F(Panels, ProgressBarFollowsTheUnroundedPercentage) {
    auto& panel =
        member<ccntprubeh>(open([](Form& form) { put<ccntprubeh>(form)->setFixedWidth(700); }), "Ccntprubeh");
    // The label cuts the decimals off while the bar uses them: at 49.9 the text is 49%, but 200
    // usable pixels give 99.8, rounded to 100, where 49 would give 98. The bar is hidden below 1,
    // and the text turns white at 50.
    const struct {
        double percent;
        QString label;
        QColor colour;
    } cases[] = {{0.5, "0%", Qt::black}, {49.9, "49%", Qt::black}, {50, "50%", Qt::white}};
    for (const auto& [percent, label, colour] : cases) {
        panel.v_proc(percent);
        EXPECT_EQ(panel.lblProc->text(), label);
        EXPECT_EQ(panel.lblProc->palette().color(panel.lblProc->foregroundRole()), colour);
        EXPECT_EQ(panel.shpProc->isVisible(), percent >= 1);
        EXPECT_EQ(panel.shpProc->width(), qRound((panel.cntProc->width() - 5) * percent / 100));
    }
}

TEST_F(Panels, SecondProgressLineGrowsThePanelOnce) {
    // The panel is made without put(), so no layout manages its height and the change measured
    // below is its own.
    auto& panel = member<ccntprubeh>(open([](Form& form) { new ccntprubeh(&form); }), "Ccntprubeh");
    const int height = panel.height();
    panel.v_message2("");
    EXPECT_EQ(panel.height(), height);
    panel.v_message2("a");
    // A second text replaces the first and must not add the height of the line again. An empty one
    // takes it back.
    panel.v_message2("b");
    settle();
    EXPECT_EQ(panel.height(), height + panel.lblMessage2->height() + 4);
    EXPECT_EQ(panel.spnPrubeh->size(), panel.size());
    panel.v_message2("");
    settle();
    EXPECT_EQ(panel.height(), height);
}

TEST_F(Panels, OnlyAnEnabledMandatoryFieldIsMarked) {
    auto& form = open([](Form& holder) {
        put<ccnttextboxm>(holder, "must")->llMust = true;
        put<ccnttextboxm>(holder, "free");
        // llMust is not set here, yet this field is expected to carry a mark, unlike the
        // ccnttextboxm above that is left as made.
        put<ccntspinnerm>(holder, "spinner");
        auto* disabled = put<ccntcombobox>(holder, "disabled");
        disabled->llMust = true;
        disabled->Ccombobox1->setEnabled(false);
    });
    QString marks;
    for (const char* name : {"must", "free", "spinner", "disabled"})
        marks += member<LabelledField>(form, name).Clabel1->text();
    // The four labels are joined in the order of the names: a mark for must, nothing for free, a
    // mark for spinner and nothing for disabled, although that one is mandatory.
    EXPECT_EQ(marks, "* * ");
}

TEST_F(Panels, DateFromTheCalendarOrFromCodeIsStoredAndReported) {
    parts().set("kdy", QDate(2026, 3, 10));
    auto& form = open([](Form& holder) { put<ccntdatum>(holder, "date", "dily.kdy"); });
    {
        // Escape leaves the calendar without a choice, so there is no change to report. The block
        // removes this handler before the next one is set.
        const WhenShown dismissed("frm_kalendar", [](Form&) { pressKey(Qt::Key_Escape); });
        click(form, "cmddatum");
    }
    EXPECT_THAT(form.takeCalls(), IsEmpty());

    // Right goes one day on and Return takes it: 10 March becomes 11 March.
    const WhenShown chosen("frm_kalendar", [](Form&) {
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_Return);
    });
    click(form, "cmddatum");
    EXPECT_EQ(parts().date("kdy"), QDate(2026, 3, 11));
    EXPECT_THAT(form.takeCalls(), ElementsAre("txtdatum: 10.03.2026 > 11.03.2026"));

    parts().next();
    parts().set("kdy", QDate(2026, 4, 1));
    // Showing another record is silent but renews the old value, which is why the next report
    // starts at 01.04.2026 and not at 11.03.2026.
    form.refresh();
    EXPECT_THAT(form.takeCalls(), IsEmpty()) << "another record is no change";
    // A date set from code is reported here, whereas a plain ctextbox stays silent when its value
    // is set that way.
    member<TextBox>(form, "txtdatum").setValue(QDate(2026, 4, 2));
    EXPECT_THAT(form.takeCalls(), ElementsAre("txtdatum: 01.04.2026 > 02.04.2026"));
}

TEST_F(Panels, LinkOpensItsTargetOrSaysWhyNot) {
    auto& form = open([](Form& holder) { put<chyperlink>(holder, "link")->lcwww = "www.example.org/a b"; });
    auto& link = member<chyperlink>(form, "link");
    EXPECT_EQ(link.text(), "www.example.org/a b");
    for (const QString& target : QStringList{link.lcwww, "", folder(), "chybi.txt"}) {
        link.lcwww = target;
        click(link);
    }
    EXPECT_THAT(desktop.opened, ElementsAre("http://www.example.org/a%20b", files().resolve(folder())));
    EXPECT_THAT(takeErrors(), ElementsAre(testing::Property(&Error::number, kFileNotFound)));
}

TEST_F(Panels, FileNameDialogAnswersThroughItsButtonsOnly) {
    // Each call starts a new dialog with a.txt. The steps run once it is shown, and the answer is
    // read after showModal() has returned.
    const auto ask = [this](const std::function<void(find_file&)>& steps) {
        const auto dialog = createForm<find_file>(context(), "a.txt");
        const WhenShown shown("find_file", steps);
        dialog->showModal();
        return dialog->lcFile;
    };
    // One entry is used for each browsing: the first picks b.txt, the second stands for a
    // cancelled choice, which empties the name.
    desktop.chosenPaths = {"b.txt", std::nullopt};
    const auto browseAndConfirm = [](find_file& dialog) {
        pressKey(Qt::Key_Return);
        // Closing the window must not end the dialog; the click on OK that follows still has to
        // find it open.
        dialog.close();
        click(dialog, "Ccmdok");
    };
    EXPECT_EQ(ask(browseAndConfirm), "b.txt");
    EXPECT_EQ(ask(browseAndConfirm), "");
    EXPECT_EQ(ask([](find_file& dialog) { click(dialog, "Ccmdok"); }), "a.txt");
    EXPECT_EQ(ask([](find_file&) { pressKey(Qt::Key_Escape); }), "");
}

TEST_F(Panels, ErrorManagerLogsPastARollbackAndNeverLosesAnError) {
    err_serw manager(context());
    {
        // The transaction is rolled back at the end of the block, and the row logged inside it has
        // to survive. Both rows are counted further down.
        const Transaction rolledBack(session());
        manager.Handle(Error(kRecordLocked, "zamčeno"), "frmmj", 1);
    }
    // This suppresses the message but not the logging, so one text is shown for two errors.
    manager.lPreskocDialog = true;
    manager.Handle(Error(kReadOnly, "potichu"), {}, 1);
    const QStringList shown = desktop.takeTexts();
    ASSERT_THAT(shown, testing::SizeIs(1));
    EXPECT_TRUE(shown[0].startsWith("zamčeno\n\nE: 109\nP: frmmj\nL: ")) << "no function of the program";

    // Opening the log exclusively keeps the manager from writing to it. The error is then shown
    // although lPreskocDialog is still true, so it is not lost.
    session().open(context().userFolder() + "err_serw.dbf", {.exclusive = true});
    EXPECT_EQ(rows("err_serw").size(), 2u);
    EXPECT_EQ(rows("err_serw").at(0).text("popis"), "zamčeno");
    manager.Handle(Error(kReadOnly, "nezapsáno"), {}, 1);
    EXPECT_TRUE(desktop.takeTexts().value(0).startsWith("nezapsáno"));
}

/// Pad A opens the rows a1 and a2, a2 opens the row s1, and pad B opens the row b1. Every box is ticked.
class CheckMenu : public HolderTest {
protected:
    template <class Item>
    static void addItem(QWidget& parent, const QString& name, const QString& bar = {}) {
        auto* item = put<Item>(parent, name);
        // The name of the container that the item opens. Left empty, the item has nothing below
        // it.
        item->lcBarName = bar;
        item->box().setValue(1);
    }

    // Opened while the fixture is constructed, which works because the base class with the form
    // pointer is already complete. The items name their bars before those containers exist.
    ListeningHolder& form = open([](Form& window) {
        QWidget& holder = *put<ccontainer>(window);
        addItem<ccntmenupad>(holder, "A", "ccntbarA");
        addItem<ccntmenupad>(holder, "B", "CcntBarB");
        QWidget& barA = *put<ccontainer>(holder, "ccntbarA");
        addItem<ccntmenubar>(barA, "a1");
        addItem<ccntmenubar>(barA, "a2", "ccntbarS");
        addItem<ccntmenubar>(*put<ccontainer>(holder, "ccntbarS"), "s1");
        addItem<ccntmenubar>(*put<ccontainer>(holder, "CcntBarB"), "b1");
    });

    // Takes isVisible or isEnabled as a pointer to member. Both include the parents in Qt, so a
    // row in a hidden or disabled container does not count. The names come in the order of the
    // list below, not in that of opening.
    QString rowsThatAre(bool (QWidget::*state)() const) {
        QStringList names;
        for (const char* name : {"a1", "a2", "s1", "b1"}) {
            if ((member<CheckMenuItem>(form, name).box().*state)())
                names << name;
        }
        return names.join(' ');
    }
};

TEST_F(CheckMenu, KeepsOnePadOpen) {
    EXPECT_EQ(rowsThatAre(&QWidget::isVisible), "");
    click(form, "A.ccmdPad");
    click(form, "a2.ccmdBar");
    EXPECT_EQ(rowsThatAre(&QWidget::isVisible), "a1 a2 s1");
    EXPECT_EQ(member<Button>(form, "a2.ccmdBar").pictureName(), "previous.bmp");
    // a1 opens nothing, so its button stays hidden.
    EXPECT_FALSE(member(form, "a1.ccmdBar").isVisible());

    // Opening pad B closes A together with the row s1 opened below a2, and both buttons go back to
    // their closed pictures.
    click(form, "B.ccmdPad");
    EXPECT_EQ(rowsThatAre(&QWidget::isVisible), "b1");
    EXPECT_EQ(member<Button>(form, "A.ccmdPad").pictureName(), "down.bmp");
    EXPECT_EQ(member<Button>(form, "a2.ccmdBar").pictureName(), "next.bmp");
    click(form, "B.ccmdPad");
    EXPECT_EQ(rowsThatAre(&QWidget::isVisible), "");
}

TEST_F(CheckMenu, BoxesEnableWhatLiesBelowThem) {
    click(form, "A.ccmdPad");
    click(form, "A.chkPad");
    EXPECT_EQ(rowsThatAre(&QWidget::isEnabled), "b1");
    EXPECT_FALSE(member(form, "A.ccmdPad").isEnabled());
    click(form, "A.chkPad");
    EXPECT_EQ(rowsThatAre(&QWidget::isEnabled), "a1 a2 s1 b1");
    // Both reports start from 1 because the box kept the focus: the old value is the one on entry,
    // not the one before the last click.
    EXPECT_THAT(form.takeCalls(), ElementsAre("chkPad: 1 > 0", "chkPad: 1 > 1"));

    // Ticking or unticking a2 also shows what lies below it; here s1 appears without a click on
    // the arrow button, but disabled. A click on the box of a1 closes it again.
    click(form, "a2.chkBar");
    EXPECT_EQ(rowsThatAre(&QWidget::isVisible), "a1 a2 s1");
    EXPECT_EQ(rowsThatAre(&QWidget::isEnabled), "a1 a2 b1");
    click(form, "a1.chkBar");
    EXPECT_EQ(rowsThatAre(&QWidget::isVisible), "a1 a2");

    // Turning the pad off and on must not enable s1, since a2 above it is still unticked. a1 and
    // a2 come back although both are unticked, because a box disables only what lies below it.
    click(form, "A.chkPad");
    click(form, "A.chkPad");
    EXPECT_EQ(rowsThatAre(&QWidget::isEnabled), "a1 a2 b1");
}

}  // namespace
}  // namespace dms
