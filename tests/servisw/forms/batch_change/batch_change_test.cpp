/*
 * Drives a row of batch-change editors inside a small host form and checks what the row shows and
 * what it tells that form. The form notes each callback of BatchChangeHost as a word, in the order
 * of arrival. The fixture opens the form with one numbered editor shown; a test then clicks,
 * chooses or types, and compares the values, the visible controls and the noted words. Opening a
 * form and moving the focus can add words as well, so the notes are cleared just before the step
 * that is being checked.
 */
#include <QBoxLayout>

#include "kvu_libs/classlbs/ccontrols/grids/grid_protocol.h"
#include "kvu_libs/classlbs/cforms/editing/control_states.h"
#include "platform/widgets/grid/grid.h"
#include "servisw/forms/batch_change/cntaction_akce.h"
#include "tests/support/windows/when_shown.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The least form that can hold a row: it opens the tables of accounts and units in a private
// session and answers the callbacks by noting them.
class RowTrialForm : public Form, public BatchChangeHost {
public:
    explicit RowTrialForm(Context& caller) : Form(caller, "frmzkouska", Session::Private) {
        dataEnvironment.tables = {{caller.dataPath("sklady\\sklady.dbc"), "sucty"},
                                  {caller.dataPath("servis\\ciselnik\\ciselnik.dbc"), "mjed"}};
    }

    void zjisti_help(cntaction_akce&) override { calls << "help"; }
    void cmbChange() override { calls << "field"; }
    void refr_cmbCenik() override { calls << "list"; }
    QStringList takeCalls() { return std::exchange(calls, {}); }

    QStringList calls;
    cntaction_akce* row = nullptr;
    // Gives the focus a place outside the row, since leaving the row changes its colour and
    // leaving a box takes over the text typed there.
    TextBox* elsewhere = nullptr;

protected:
    void createMembers() override {
        auto* page = new QVBoxLayout(this);
        page->addWidget(elsewhere = new TextBox(this));
        page->addWidget(row = new cntaction_akce(this));
        // The number that the form must hold in akt_cnt once the row has been clicked.
        row->lnPoradi = 3;
        row->cmbPole->setChoices({{text("106738")}, {"Jiná cena"}});
        row->cmbPole->setValue(text("106738"));
        resize(900, 150);
    }
};

class BatchChange : public testing::Test, public TestWorkshop {
protected:
    /// Opens the form anew with that editor shown and the focus in the row.
    BatchEditor& open(int number) {
        // The earlier form is let go first, so an editor reference from one open() must not be
        // used after the next.
        form.reset();
        form = createForm<RowTrialForm>(context());
        // Editor 1 is hidden before the wanted one is shown; in this order open(1) still ends with
        // it visible.
        form->row->editor(1).hide();
        form->row->editor(number).show();
        showWindow(*form);
        // Focus is set before the notes are cleared, so a test starts with an empty list whatever
        // the opening has caused.
        form->row->cmbPole->setFocus();
        form->calls.clear();
        return form->row->editor(number);
    }

    void chooseMode(BatchEditor& editor, const char* key) { choose(*editor.cmbZpusob, context().text(key)); }

    // Gives the sorted names of the controls that are really on screen, so the form must be shown
    // first. The box that chooses the mode is left out, as the tests look at what the mode brings
    // with it.
    static QStringList visibleIn(const BatchEditor& editor) {
        QStringList names;
        for (const Control* member : controlsIn(editor)) {
            if (member->widget().isVisible() && !member->widget().objectName().endsWith("Zpusob"))
                names << member->widget().objectName();
        }
        names.sort();
        return names;
    }

    /// Presses the pick button, goes down that many rows in the list, and leaves it by the button.
    void pick(BatchEditor& editor, const QString& list, int rowsDown, const QString& button) {
        // The handler must be in place before the click, because the list opens, is answered and
        // closes while the click is still being handled.
        const WhenShown shown(list, [&](Form& picker) {
            for (int row = 0; row < rowsDown; ++row)
                pressKey(Qt::Key_Down);
            click(picker, button);
        });
        // The move of the focus may make the box that loses it report a change. It therefore comes
        // before the clearing, and calls holds just what the pick has caused.
        editor.cmdPick->setFocus();
        form->calls.clear();
        click(*editor.cmdPick);
    }

    FormPtr<RowTrialForm> form;
};

TEST_F(BatchChange, TellsItsFormOfClicksAndChanges) {
    BatchEditor& editor = open(1);
    form->elsewhere->setFocus();
    // The row is light while the focus is elsewhere; the click on a mere label is enough to make
    // it the current, dark one.
    EXPECT_EQ(form->row->palette().window().color(), kLightColour);
    click(editor, "lblSmisto");
    EXPECT_EQ(form->akt_cnt, 3);
    EXPECT_EQ(form->row->palette().window().color(), kDarkColour);

    form->calls.clear();
    choose(*form->row->cmbPole, "Jiná cena");
    EXPECT_THAT(form->takeCalls(), ElementsAre("field", "help"));

    // The first choice is a blank of ten characters, and the others are in order, so B02-1 comes
    // before B09-1.
    EXPECT_EQ(editor.cmbValue->itemText(0), QString(10, u' '));
    EXPECT_GT(editor.cmbValue->findText("B09-1"), editor.cmbValue->findText("B02-1"));
    editor.cmbValue->setFocus();
    typeText("B0");
    form->elsewhere->setFocus();
    // The two characters stay as typed and are not completed to a choice such as B09-1. They are
    // taken over when the focus leaves the box.
    EXPECT_EQ(editor.cmbValue->value(), Value("B0"));
    EXPECT_THAT(form->calls, ElementsAre("help", "help"));
}

// Each mode shows its own set of controls and sets the coefficient to its neutral start: 1 under
// mode 10610054, and 0 under mode 10610055, where there is no base price either.
TEST_F(BatchChange, ModesShowAndPresetTheirControls) {
    BatchEditor& price = open(4);
    EXPECT_THAT(visibleIn(price), ElementsAre("cmbCenik"));

    chooseMode(price, "10610054");
    EXPECT_THAT(visibleIn(price), ElementsAre("cmbVychozi", "lblSkoef", "lblVychozi", "txtSkoef"));
    EXPECT_EQ(price.txtSkoef->value(), Value(1));
    EXPECT_EQ(price.basePrice()->field, "vsklad.sprocena");

    choose(*form->row->cmbPole, "Jiná cena");
    chooseMode(price, "10610055");
    EXPECT_EQ(price.txtSkoef->value(), Value(0));
    EXPECT_FALSE(price.basePrice());
    chooseMode(price, "1062009");
    EXPECT_THAT(visibleIn(price), ElementsAre("lblSkoef", "txtSkoef"));
    chooseMode(price, "10610052");
    EXPECT_THAT(visibleIn(price), IsEmpty());

    form->calls.clear();
    chooseMode(price, "10610051");
    choose(*price.cmbCenik, "Meridal");
    // These words come from two steps, the choice of the mode and the choice of the list. The
    // value of the box is the key CEN_020, not the name that was chosen.
    EXPECT_THAT(form->calls, ElementsAre("list", "help", "help", "list"));
    EXPECT_EQ(price.cmbCenik->value(), Value("CEN_020"));

    // This replaces the form, so price must not be touched from here on.
    BatchEditor& code = open(8);
    chooseMode(code, "1062009");
    EXPECT_THAT(visibleIn(code), ElementsAre("cmdSmarkkod", "lblSmarkkod", "txtSmarkkod"));
    form->calls.clear();
    chooseMode(code, "10610051");
    EXPECT_THAT(form->calls, ElementsAre("help", "list", "help"));
    EXPECT_THAT(visibleIn(code), ElementsAre("cmbCenik", "lblCenik"));
}

// What an editor offers is decided from the current warehouse, so each change of the warehouse is
// followed by a fresh open(). At first editor 7 has no modes and the base prices end with number
// 5; with znacka_id 26 and skl_typ 1 there are six modes and one more price.
TEST_F(BatchChange, OffersDependOnTheWarehouse) {
    CurrentWarehouse& warehouse = context().warehouse();
    EXPECT_EQ(open(7).cmbZpusob->count(), 0);
    EXPECT_EQ(basePrices(context()).back().number, 5);
    // open() has just called show() on the editor, so an empty region means that it stays off the
    // screen in spite of that.
    EXPECT_TRUE(open(18).visibleRegion().isEmpty());
    EXPECT_TRUE(open(12).visibleRegion().isEmpty());

    warehouse.znacka_id = 26;
    warehouse.skl_typ = 1;
    EXPECT_EQ(open(7).cmbZpusob->count(), 6);
    EXPECT_EQ(basePrices(context()).back().number, 6);
    EXPECT_FALSE(open(12).visibleRegion().isEmpty());
    EXPECT_EQ(form->row->editor(12).mode(), kTimesCoefficient);
    warehouse.znacka_id = 31;
    EXPECT_EQ(open(18).chkValue->text(), "Nepoužívat v systému SPRINT");

    warehouse.sklad_id = 3;
    // The warehouse's default is compared without regard to case and outer blanks, so " cen_020 "
    // finds CEN_020. An empty default gives CEN_030 here, and an unknown one leaves the box
    // without a choice.
    const std::pair<const char*, Value> defaults[] = {
        {"", "CEN_030"}, {" cen_020 ", "CEN_020"}, {"CEN_990", {}}};
    for (const auto& [def_cen, preselected] : defaults) {
        warehouse.def_cen = def_cen;
        EXPECT_EQ(open(17).cmbCenik->value(), preselected) << def_cen;
    }
}

TEST_F(BatchChange, WorksWithOnePriceListOrWithoutTheirRegister) {
    Cursor& lists = session().open(context().dataPath("servis\\ceniky\\cenik_x"));
    while (lists.next())
        lists.remove();
    BatchEditor& editor = open(5);
    // The detour over another mode makes the choice of 10610051 a change, whichever mode the
    // editor opened with. With nothing to choose between, the box for the list stays hidden, but
    // the form is still told.
    chooseMode(editor, "10610052");
    chooseMode(editor, "10610051");
    EXPECT_THAT(visibleIn(editor), IsEmpty());
    EXPECT_TRUE(form->calls.contains("list"));

    // The path is read while the cursor is open, since lists is not to be used once its alias has
    // been closed.
    const QString path = lists.path();
    session().close("cenik_x");
    files().remove(path);
    EXPECT_EQ(open(5).cmbCenik->count(), 0);
    EXPECT_EQ(takeErrors().size(), 1);
}

// The account is spread over two boxes. The cancelled pick leaves both empty; the next goes one
// row down from the main account and gives 132 and 110.
TEST_F(BatchChange, AccountPickStartsOnTheMainAccountAndThenOnTheBoxes) {
    BatchEditor& editor = open(2);
    const auto account = [&] { return editor.boxes[0]->value().text() + editor.boxes[1]->value().text(); };
    pick(editor, "frmucty", 1, "Ccmdstorno");
    EXPECT_EQ(account(), "");

    pick(editor, "frmucty", 1, "Ccmdok");
    EXPECT_EQ(account(), "132110");
    EXPECT_THAT(form->calls, ElementsAre("help"));

    // No step down this time: the list opens on the account in the boxes, so the confirmed account
    // is the same and the form hears nothing.
    pick(editor, "frmucty", 0, "Ccmdok");
    EXPECT_EQ(account(), "132110");
    EXPECT_THAT(form->calls, IsEmpty());

    // The same account, from a list that the user has changed meanwhile, is news to the form.
    const WhenShown changed("frmucty", [](Form& accounts) {
        click(accounts, "ccmdEdit");
        enterText(accounts, "txtStext", "Oleje");
        click(accounts, "ccmdSave");
        click(accounts, "Ccmdok");
    });
    click(*editor.cmdPick);
    EXPECT_EQ(account(), "132110");
    EXPECT_THAT(form->calls, ElementsAre("help"));
}

TEST_F(BatchChange, BoxesFollowTheUsersRights) {
    BatchEditor& supplier = open(16);
    // The user may edit whatever falls under the right to prices and nothing else that is asked
    // about. The supplier box is thus disabled while the coefficient stays open; the value box of
    // editor 1 stays usable too.
    applyControlState(*form, ControlState::RightsEditing, false, [](int item) {
        return item == EditorDesign::kPricesRight ? Right::Edit : Right::None;
    });
    EXPECT_FALSE(supplier.boxes[0]->isEnabled());
    EXPECT_TRUE(form->row->editor(4).txtSkoef->isEnabled());
    EXPECT_TRUE(form->row->editor(1).cmbValue->isEnabled());

    pick(supplier, "zakaznik_evidence", 0, "cmdStorno");
    EXPECT_THAT(takeErrors(), IsEmpty()) << "the blanked box holds no number";
}

TEST_F(BatchChange, EachPickFillsItsBox) {
    // start is in the box when the list opens, and next is the value one row below it. The
    // cancelled pick must leave start alone although the row was moved. told says whether the
    // confirmed pick makes the form hear "help".
    struct Case {
        int editor;
        const char* list;
        const char* confirm;
        const char* cancel;
        Value start;
        Value next;
        bool told;
    };
    const Case cases[] = {
        {3, "frmmj", "Ccmdok", "Ccmdstorno", "", "L", true},
        {8, "frmsklkat", "Ccmdok", "Ccmdstorno", "BRZDY", "ELEKTRO", true},
        {15, "frmsklad_rs", "Ccmdok", "Ccmdstorno", "B", "C", true},
        {19, "frmvyrobce", "cmdOK", "cmdStorno", 0, 2, false},
        {21, "frmKod", "cmdOK", "cmdStorno", "00202000", "00303000", false},
        {16, "zakaznik_evidence", "cmdOK", "cmdStorno", 8, 9, false},
    };
    desktop.answers = {Answer::No, Answer::No};  // the list of units offers to keep the unit that it lacked
    for (const Case& each : cases) {
        SCOPED_TRACE(each.list);
        BatchEditor& editor = open(each.editor);
        // Not every editor has a choice of modes; for those without one the pointer is null and
        // the pick button is used straight away.
        if (editor.cmbZpusob)
            chooseMode(editor, "1062009");
        editor.boxes[0]->setValue(each.start);
        pick(editor, each.list, 1, each.cancel);
        EXPECT_EQ(editor.boxes[0]->value(), each.start);
        pick(editor, each.list, 1, each.confirm);
        EXPECT_EQ(editor.boxes[0]->value(), each.next);
        EXPECT_EQ(form->calls.contains("help"), each.told);
    }
    // The form is still the one of the last case, so the case with editor 16 has to remain the
    // last.
    EXPECT_EQ(form->row->editor(16).boxes[0]->lcKod, "DOD009");
}

}  // namespace
}  // namespace dms
