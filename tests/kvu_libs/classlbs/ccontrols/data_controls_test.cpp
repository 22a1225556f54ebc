/*
 * Drives the single-field controls as a user would, with mouse, keys and focus, and compares what
 * reaches the form, the cursor and the faked desktop. Tests that bind to `dily` call parts()
 * before open(), so that the cursor exists when the controls are made. The form notes each
 * reported change, and takeCalls() hands over the notes and empties them, so each expectation
 * covers just the steps since the last one.
 */
#include "kvu_libs/classlbs/ccontrols/data_controls.h"

#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "tests/kvu_libs/classlbs/ccontrols/holder.h"

namespace dms {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using DataControls = HolderTest;

void makeOneOfEach(Form& form) {
    put<Button>(form, "start");
    put<ctextbox>(form, "text", "dily.kod")->lncheckorder = 3;
    auto* combo = put<ccombobox>(form, "combo");
    combo->setChoices({{"ks"}, {"sada"}});
    combo->setValue("ks");
    put<ccheckbox>(form, "check");
    put<ceditbox>(form, "edit");
    put<cspinner>(form, "spinner");
    put<coptiongroup>(form, "options");
}

// Entering "xy" takes two key strokes and so gives two reports, while choosing or clicking gives
// one. The spinner is given the focus directly and raised by one step with the Up key.
void changeEach(Form& form) {
    enterText(form, "text", "xy");
    choose(member(form, "combo"), "sada");
    click(form, "check");
    enterText(form, "edit", "z");
    member(form, "spinner").setFocus();
    pressKey(Qt::Key_Up);
    choose(member(form, "options"), form.text("KVU39"));
}

// The old value in a report is the one the control had on entry, not the one before the last key:
// typing "xy" over c1 gives c1 > x and then c1 > xy.
TEST_F(DataControls, ReportEveryChangeWithTheValueOnEntry) {
    parts();
    auto& form = open(makeOneOfEach);
    changeEach(form);
    EXPECT_THAT(form.takeCalls(),
                ElementsAre("text: c1 > x", "text: c1 > xy", "combo: ks > sada", "check: 0 > 1", "edit:  > z",
                            "spinner: 0 > 1", "options: 1 > 2"));
    // The option group was changed last, yet the spinner is still the control remembered here.
    EXPECT_EQ(form.loLastCtrl, &member(form, "spinner"));

    // Entering the box again starts from xy. Setting a value from code and refreshing the form add
    // no report, so the only one left is that of the typed q.
    enterText(form, "text", "q");
    member<ctextbox>(form, "text").setValue("code");
    form.refresh();
    EXPECT_THAT(form.takeCalls(), ElementsAre("text: xy > q"));
}

TEST_F(DataControls, WorkOnAFormThatDoesNotListen) {
    parts();
    changeEach(open<PlainHolder>(makeOneOfEach));
    EXPECT_EQ(parts().text("kod"), "xy");
}

TEST_F(DataControls, RegisterAndKeepTheirBindingAtTheStart) {
    parts();
    auto& form = open(makeOneOfEach);
    auto& text = member<ctextbox>(form, "text");
    EXPECT_THAT(form.laCheckOrder, ElementsAre(testing::Pair(3, &text)));
    // Clearing the source leaves the first binding readable in lcOldcontrolsource.
    text.setControlSource({});
    EXPECT_EQ(text.lcOldcontrolsource.source(), "dily.kod");

    marksOf(member(form, "start")).lnMust = 1;
    marksOf(text).lnpp_pos = 121;
    EXPECT_EQ(marksOf(member(form, "start")).lnMust, 1);
    EXPECT_EQ(text.lnpp_pos, 121);
}

TEST_F(DataControls, RightClickCopiesTheValue) {
    // The separator is set before the form opens. Decimals lose their trailing zeros when copied:
    // 1250 scaled by 2 is 12.50 and is copied as 12,5.
    session().settings().formats.decimalPoint = u',';
    auto& box = member<ctextbox>(open([](Form& form) { put<ctextbox>(form, "box"); }), "box");
    const std::pair<Value, QString> cases[] = {
        {"  KV 10  ", "KV 10"},
        {Decimal::scaled(1250, 2), "12,5"},
        {100, "100"},
        {Decimal::scaled(-50, 2), "-0,5"},
        {QDate(2026, 3, 1), "01.03.2026"},
        {0, ""},
        {"  ", ""},
        {QDate(), ""},
        {true, ""},
    };
    for (const auto& [value, copied] : cases) {
        // Both are emptied for each value; otherwise the text of an earlier round would stay in
        // the clipboard and break the cases that expect nothing to be copied.
        desktop.clipboard.clear();
        desktop.messages.clear();
        box.setValue(value);
        rightClick(box);
        EXPECT_EQ(desktop.clipboard, copied);
        ASSERT_EQ(desktop.messages.size(), copied.isEmpty() ? 0u : 1u) << value.debugText().toStdString();
        for (const Message& notice : desktop.messages) {
            EXPECT_EQ(notice.text, context().text("KVU10195"));
            EXPECT_EQ(notice.title, context().text("KVU75"));
            EXPECT_EQ(notice.icon, Icon::Information);
            EXPECT_EQ(notice.buttons, Buttons::Ok);
            EXPECT_EQ(notice.timeout, 800ms);
        }
    }
}

TEST_F(DataControls, DisabledBoxIsLentToTheMouseReadOnly) {
    auto& box =
        member<ctextbox>(open([](Form& form) { put<ctextbox>(form, "box")->setValue("KV10"); }), "box");
    // The mouse is first taken off the box, so that the next hover counts as entering it while it
    // is disabled.
    hover(box, false);
    box.setEnabled(false);
    hover(box);
    click(box);
    typeText("x");
    rightClick(box);
    EXPECT_EQ(desktop.clipboard, "KV10");
    // While lent, the box takes the right click but not the typed x, and enabledState() still
    // gives the state set by the program.
    EXPECT_FALSE(enabledState(box));
    hover(box, false);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(box.isReadOnly());

    // The form starts editing while the mouse rests on the box.
    hover(box);
    // Leaving must bring back the state set meanwhile, not the one found on entry; otherwise the
    // box would end up disabled again.
    setEnabledState(box, true);
    hover(box, false);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_FALSE(box.isReadOnly());

    box.setReadOnly(true);
    hover(box);
    hover(box, false);
    EXPECT_TRUE(box.isEnabled() && box.isReadOnly());
}

struct DoublingCalculator : QObject, CalculatorStarter {
    using QObject::QObject;
    // Doubling makes the number of calls visible in the value: two calls turn 5 into 10 and then
    // 20.
    void mcalc(TextBox* box) override { box->setValue(box->value().number() * 2); }
};

TEST_F(DataControls, KOpensTheCalculatorInAnEditableNumberOnly) {
    auto& form = open<PlainHolder>([](Form& holder) { put<ctextbox>(holder, "box")->setValue(5); });
    auto& box = member<ctextbox>(form, "box");
    // With no calculator to add, the key is still swallowed: the number stays 5.
    context().variables.addCalculator = nullptr;
    click(box);
    typeText("k");
    EXPECT_EQ(box.value(), Value(5));

    int made = 0;
    // The calculator becomes a child of the form, which deletes it. Both letter cases start it,
    // and the counter shows that the second key uses the one already made.
    context().variables.addCalculator = [&made](Form& owner) { ++made, new DoublingCalculator(&owner); };
    typeText("kK");
    EXPECT_EQ(box.value(), Value(20));
    EXPECT_EQ(made, 1);

    box.setReadOnly(true);
    typeText("k");
    EXPECT_EQ(box.value(), Value(20));

    // An empty text is no number, so here the k is typed like any other letter.
    box.setReadOnly(false);
    box.setValue("");
    typeText("k");
    EXPECT_EQ(box.value(), Value("k"));
}

}  // namespace
}  // namespace dms
