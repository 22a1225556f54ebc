/*
 * Supplies the forms and the sample cursor on which the tests of the controls work. A test passes
 * open() a function that makes the members; the form runs it while it is being created and is then
 * shown. Controls report to ListeningHolder through its interfaces, and it turns most calls into
 * text for takeCalls() and counts the others. HolderTest owns one form at a time, so each open()
 * ends the life of the form before and of every reference into it.
 */
#pragma once

#include <QApplication>
#include <QBoxLayout>

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"
#include "platform/widgets/controls/button.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {

using MakeMembers = std::function<void(Form&)>;

/// A form that takes no part in the protocol.
class PlainHolder : public Form {
public:
    PlainHolder(Context& context, MakeMembers make) : Form(context, "holder"), make_(std::move(make)) {}

protected:
    void createMembers() override {
        // The layout is set first, so put() finds it and adds the members from top to bottom.
        new QVBoxLayout(this);
        make_(*this);
    }

private:
    MakeMembers make_;
};

/// A form that takes part in all of it and notes each call.
class ListeningHolder : public PlainHolder,
                        public ChangeListener,
                        public CheckOrderHolder,
                        public LastControlHolder,
                        public RecordActions,
                        public ListActions,
                        public StateFilter,
                        public GridHost,
                        public ColumnActions,
                        public FindBar {
public:
    using PlainHolder::PlainHolder;

    // Taking the calls empties the list, so the next check sees only what came later.
    QStringList takeCalls() { return std::exchange(calls_, {}); }

    // A change in a grid is noted under its column, as in "Column2: cep > x", any other under the
    // control's object name, as in "text: c1 > x".
    void objlostfocus(const ValueChange& change) override {
        calls_ << QString("%1: %2 > %3")
                      .arg(change.column ? change.column->name : change.control.widget().objectName(),
                           displayText(change.lcOldValue), displayText(change.value));
    }
    void recnew() override { calls_ << "recnew"; }
    void recedit() override { calls_ << "recedit"; }
    // The list cannot be empty after the append, so this notes the call and answers true, as
    // recsave() does.
    bool recdelete() override { return !(calls_ << "recdelete").isEmpty(); }
    bool recsave(bool, QWidget*) override { return !(calls_ << "recsave").isEmpty(); }
    void recrevert(bool) override { calls_ << "recrevert"; }
    void grdfind() override { calls_ << "grdfind"; }
    void grdfilter(bool) override { calls_ << "grdfilter"; }
    void grdprint() override { calls_ << "grdprint"; }
    void grdproperties(bool) override { calls_ << "grdproperties"; }
    void grdFilterStav(Button&) override { calls_ << "grdFilterStav"; }
    void grdEdit() override { calls_ << "grdEdit"; }
    void renamecolumn(SortingGrid&) override { calls_ << "renamecolumn"; }
    void renamecolumn1(SortingGrid&) override { calls_ << "renamecolumn1"; }
    void delcolumn(SortingGrid& grid) override { calls_ << "delcolumn " + grid.loAktColumn()->name; }
    void grdcopytoclipboard(SortingGrid&) override { calls_ << "grdcopytoclipboard"; }
    void grdexportdata(SortingGrid&) override { calls_ << "grdexportdata"; }
    void grdquickfilter() override { calls_ << "grdquickfilter"; }

    // These two are only counted and do not appear in takeCalls(). A test sets the counter to 0
    // before the step it measures.
    void grdafterrowcolchange() override { ++moves; }
    void refrfind() override { ++realignments; }
    int moves = 0;
    int realignments = 0;

private:
    QStringList calls_;
};

/// Makes a control and puts it under the others in its parent.
template <class C, class... Arguments>
C* put(QWidget& parent, Arguments&&... arguments) {
    if (!parent.layout())
        new QVBoxLayout(&parent);
    // The parent comes first and the rest is passed on: put<ctextbox>(form, "text", "dily.kod")
    // constructs ctextbox(&form, "text", "dily.kod"). The parent owns the control, so the pointer
    // must not be deleted.
    auto* control = new C(&parent, std::forward<Arguments>(arguments)...);
    parent.layout()->addWidget(control);
    return control;
}

class HolderTest : public testing::Test, public TestWorkshop {
protected:
    /// Shows a form with the members that `make` gives it, in place of the one before.
    template <class Holder = ListeningHolder>
    Holder& open(const MakeMembers& make) {
        // The old form goes before the new one is made, so two forms never share the cursor here.
        form_.reset();
        auto form = createForm<Holder>(context(), make);
        if (!form)
            throw takeErrors().at(0);
        Holder& holder = *form;
        // Ownership moves to the pointer for the base class; the reference taken before keeps the
        // exact type for the caller.
        form_.reset(form.release());
        showWindow(holder);
        return holder;
    }

    /// The selected cursor `dily`: four parts whose record order is neither that of `kod` nor of `nazev`.
    Cursor& parts() {
        // Later calls return the cursor as the test left it, with its changes, order and position.
        if (Cursor* made = session().find("dily"))
            return *made;
        Cursor& parts =
            session().createCursor("dily", Structure::parse("kod C(6), nazev C(60), cena N(10,2), kdy D"),
                                   {{"kod", "kod"}, {"nazev", "nazev"}});
        // By kod the order is a1 b1 c1 d1, by nazev d1 b1 c1 a1, so each sorting can be told from
        // the record order c1 a1 d1 b1. kdy stays blank.
        parts.insert({{"kod", "c1"}, {"nazev", "ab x"}, {"cena", 10}});
        parts.insert({{"kod", "a1"}, {"nazev", "cep"}, {"cena", 20}});
        parts.insert({{"kod", "d1"}, {"nazev", "aa"}, {"cena", 30}});
        parts.insert({{"kod", "b1"}, {"nazev", "ab a"}, {"cena", 40}});
        parts.first();
        return session().select("dily");
    }

private:
    // As a member it is destroyed before the base class TestWorkshop, so the form is gone before
    // the workshop whose context it uses.
    FormPtr<Form> form_;
};

}  // namespace dms
