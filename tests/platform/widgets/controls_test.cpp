/*
 * Drives controls on a trial form by keys and clicks, as a user would, and compares the text in
 * the control with the value in the cursor that it is bound to. A typed change goes to the cursor
 * at once, a refresh brings the cursor's value back into the control, and leaving a box gives its
 * text the final form. The tests also cover what interrupts this path: unfinished input, a locked
 * row and a control that is read only.
 */
#include "platform/widgets/controls/choices.h"
#include "platform/widgets/controls/edit_box.h"
#include "platform/widgets/controls/spinner.h"
#include "platform/widgets/controls/text_box.h"
#include "tests/platform/widgets/trial_form.h"

namespace dms {
namespace {

using testing::ElementsAre;
using Controls = WindowTest;

TEST_F(Controls, TextBoxesTakeOnlyWhatTheFieldHoldsWhileEveryKeyRefreshesTheForm) {
    // whileTyping is the text before the box is left, atRest the text after. Keys that do not fit
    // are dropped one by one: 12x345.678 loses the x and the third decimal and its point becomes a
    // comma, which leaves 12345,67. The blank between groups comes only at rest.
    const struct {
        QString field, picture, typed, whileTyping;
        Value stored;
        QString atRest;
    } cases[] = {
        {"code", "@!", "ž 1 abcd", "Ž 1 AB", "Ž 1 AB", "Ž 1 AB"},
        {"code", "99-999", "12x345", "12-345", "12-345", "12-345"},
        {"price", "99 999.99", "12x345.678", "12345,67", 12345.67_d, "12 345,67"},
        {"price", "", "-12345678,5", "-12345,5", -12345.5_d, "-12345,50"},
        {"price", "", ",5", ",5", 0.5_d, "0,50"},
        {"price", "", "", "", 0, "0,00"},
        {"due", "", "24122027", "24.12.2027", QDate(2027, 12, 24), "24.12.2027"},
        {"due", "", "1,2,2027", "1.2.2027", QDate(2027, 2, 1), "01.02.2027"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed.toStdString());
        open([&](TrialForm& made) {
            made.add<TextBox>("other");
            auto& box = made.add<TextBox>("box", "parts." + each.field);
            box.setPicture(each.picture);
            // A refresh on each change would spoil the typing if it rewrote the text, for instance
            // by turning ,5 into 0,50 too early.
            box.onChange = [&] { made.refresh(); };
        });
        auto& box = member<TextBox>(*form, "box");
        enterText(box, each.typed);
        EXPECT_EQ(box.text(), each.whileTyping);
        EXPECT_EQ(parts.value(each.field), each.stored);
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(box.text(), each.atRest);
    }
}

TEST_F(Controls, ABoxFollowsItsCursorEvenWhileTypedInto) {
    open([&](TrialForm& made) {
        made.add<TextBox>("code", "parts.code");
        // An expression has no field to write to, so the 5 typed below is not kept and the box
        // still gives 160.
        made.add<TextBox>("double", "parts.price * 2");
    });
    auto& code = member<TextBox>(*form, "code");
    enterText(code, "X ");
    parts.next();
    // The typed text belonged to the row that was left, so the refresh must show the code of the
    // new row.
    form->refresh();
    EXPECT_EQ(code.text(), "C3");

    enterText(*form, "double", "5");
    EXPECT_EQ(member<TextBox>(*form, "double").value(), 160);

    session().close("parts");
    code.refresh();
    EXPECT_EQ(code.text(), "");
}

TEST_F(Controls, AnUnfinishedDateHoldsBackEveryButtonButCancel) {
    open([&](TrialForm& made) {
        made.add<TextBox>("due", "parts.due");
        made.setDefaultButton(&made.addButton("ok", [&] { log << "ok"; }));
        made.setCancelButton(&made.addButton("cancel", [&] { log << "cancel"; }));
    });
    // The year is missing. Return would press the default button, so ok is tried by key and by
    // click; both must be stopped and the focus kept in the box.
    enterText(*form, "due", "31.2.");
    pressKey(Qt::Key_Return);
    click(*form, "ok");
    EXPECT_TRUE(member(*form, "due").hasFocus());
    EXPECT_THAT(desktop.notices, testing::Contains("Neplatné datum."));
    click(*form, "cancel");
    EXPECT_THAT(log, ElementsAre("cancel"));
}

TEST_F(Controls, ARefusedWriteKeepsTheTextAndIsTriedAgainOnLeaving) {
    TestWorkshop colleague(folder(), sample::kStorekeeper);
    table("sklad").first();
    // Without buffering a change is written at once, so the colleague's lock on the same row is
    // met while typing and not at a later save.
    table("sklad").setBuffering(Buffering::None);
    colleague.table("sklad").goTo(table("sklad").recordNumber());
    colleague.table("sklad").lock();
    open([&](TrialForm& made) {
        made.add<TextBox>("name", "sklad.snazev");
        made.add<TextBox>("other");
    });
    enterText(*form, "name", "Q");
    // The refresh must neither put the stored name over the Q nor report the refusal a second
    // time.
    form->refresh();
    EXPECT_THAT(takeErrorNumbers(), ElementsAre(kRecordLocked));
    EXPECT_EQ(member<TextBox>(*form, "name").text(), "Q");

    colleague.table("sklad").unlock();
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(table("sklad").text("snazev"), "Q");
}

TEST_F(Controls, EachKindWritesTheUsersChangesOnlyAndNoneWhileReadOnly) {
    const std::vector<Choice> choices = {{"jedna", 1}, {.separator = true}, {"dvě", 2}, {"tři", 3}};
    const auto third = [](QWidget& list) { choose(list, "tři"); };
    const auto withChoices = [&](auto& list) -> DataControl& {
        list.setChoices(choices);
        return list;
    };
    // Each case holds how to make a control, what the user does to it, the field it is bound to
    // and the value expected there. The field kind starts at 2: a check box takes that as checked,
    // so a click gives 0, and the Up key moves a spinner to 3.
    const struct {
        std::function<DataControl&(TrialForm&)> make;
        std::function<void(QWidget&)> change;
        QString field;
        Value changed;
    } cases[] = {{[](auto& f) -> auto& {return f.template add<CheckBox>("c", "x");
}
, [](auto& c) { click(c); }, "wanted", true
}  // namespace
, {[](auto& f) -> auto& {return f.template add<CheckBox>("c", "x");
}  // namespace dms
, [](auto& c) { click(c); }, "kind", 0
}
, {[&](auto& f) -> auto& {return withChoices(f.template add<ComboBox>("c"));
}
, third, "kind", 3
}
, {[&](auto& f) -> auto& {return withChoices(f.template add<ListBox>("c"));
}
, third, "kind", 3
}
, {[](auto& f) -> auto& {return f.template add<OptionGroup>("c", QStringList{"jedna", "dvě", "tři"});
}
, third, "kind", 3
}
, {[](auto& f) -> auto& {return f.template add<Spinner>("c");
}
, [](auto& c) { enterText(c, "7"); }, "kind", 7
}
, {[](auto& f) -> auto& {return f.template add<Spinner>("c");
}
, [](auto&) { pressKey(Qt::Key_Up); }, "kind", 3
}
, {[](auto& f) -> auto& {return f.template add<EditBox>("c");
}
, [](auto& c) { enterText(c, "ř"); }, "note", "ř"
}
,
}
;
for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    // Earlier rounds changed the row, so each round sets the same start again. The line break in
    // the note would give away an edit box that writes its own form of the text back unasked.
    parts.update({{"kind", 2}, {"wanted", false}, {"note", "a\r\nb"}});
    const Value before = parts.value(each.field);
    int changes = 0;
    DataControl* control = nullptr;
    open([&](TrialForm& made) {
        control = &each.make(made);
        // Set before the control is bound, so that a call made while the value is loaded would be
        // counted too.
        control->onChange = [&] { ++changes; };
        control->setControlSource("parts." + each.field);
        control->setReadOnlyValue(true);
    });
    each.change(control->widget());
    EXPECT_EQ(parts.value(each.field), before);
    EXPECT_EQ(control->value().isEmpty(), before.isEmpty());

    control->setReadOnlyValue(false);
    each.change(control->widget());
    EXPECT_EQ(parts.value(each.field), each.changed);
    // A value set from code reaches the field but is not a user's change, so the count stays at 1.
    control->setValue(before);
    EXPECT_EQ(parts.value(each.field), before);
    EXPECT_EQ(changes, 1);
}
}

TEST_F(Controls, AComboKeepsItsValueAcrossNewLinesAndTakesFreeTextOnceEditable) {
    open([&](TrialForm& made) {
        made.add<ComboBox>("code", "parts.code").onChange = [&] { made.refresh(); };
    });
    auto& combo = member<ComboBox>(*form, "code");
    EXPECT_TRUE(combo.value().isNull());
    // The field holds B2 from the start. Without a line to match, the combo's value is null;
    // setting the lines must bring B2 back, not clear the field.
    combo.setChoices({{"A1"}, {"B2"}});
    EXPECT_EQ(combo.currentText(), "B2");

    combo.setEditable(true);
    enterText(combo, "X 9");
    EXPECT_EQ(parts.text("code"), "X 9");
}

}  // namespace
}  // namespace dms
