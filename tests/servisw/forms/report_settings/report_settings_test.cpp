/*
 * Saves the state of a report's selection controls as text, brings it back, and renames and
 * deletes saved settings. collectControlState turns controls into lines, the dialog wraps them and
 * writes a row to the shared table, and restoreControlState applies such text to a form. Settings
 * live both in that table and in the session's cursor LSESTAVY; stored() reads the first and
 * listed() the second, and the tests check how the two stand after success and after failure.
 */
#include <QBoxLayout>

#include "platform/widgets/controls/containers.h"
#include "servisw/forms/report_settings/control_state.h"
#include "servisw/forms/report_settings/state_text.h"
#include "servisw/forms/report_settings/ulozsestavy.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Control names make up the paths in the saved text, as in Thisform.cnt.txtCena.Value, so renaming
// one changes the expected lines.
class SelectionForm : public Form {
public:
    explicit SelectionForm(Context& caller) : Form(caller, "frmvyber") {}

    Container* panel = nullptr;
    TextBox* price = nullptr;
    coptiongroup* kind = nullptr;
    TextBox* date = nullptr;
    ComboBox* order = nullptr;
    EditBox* note = nullptr;
    CheckBox* zero = nullptr;

protected:
    void createMembers() override {
        panel = new Container(this, "cnt");
        new Label(panel, "lbl", "Cena");
        price = new TextBox(panel, "txtCena");
        price->setValue(0);
        price->setPicture("999.999");
        kind = new coptiongroup(panel, "opt");
        date = new TextBox(panel, "txtDatum");
        date->setValue(QDate());
        order = new ComboBox(panel, "cmb");
        note = new EditBox(panel, "edt");
        zero = new CheckBox(panel, "chk");
    }
};

class ReportSettings : public testing::Test, public TestWorkshop {
protected:
    ReportSettings() { session().createCursor("LSESTAVY", SavedSettings::structure()); }

    /// Saves the selection through the dialog. False when that stayed open.
    bool save(const QString& name, int report = 7, TestWorkshop* user = nullptr) {
        const auto dialog = createForm<ulozsestavy>((user ? user : this)->context());
        dialog->id_sestava = report;
        dialog->nazevsestavy = "Stav skladu podle umístění";
        dialog->naplnobjekty(*selection->panel, "vlastní řádek");
        showWindow(*dialog);
        enterText(*dialog, "BtxtNazev", name);
        click(*dialog, "Option2");
        click(*dialog, "Ccmdsave1");
        // True does not prove that anything was saved: the dialog also closes when the user
        // declines to replace a setting or when the table is locked.
        return dialog->isHidden();
    }

    /// Runs the dialog on the list's current row.
    template <class Dialog>
    void change(const QString& newName = {}) {
        const auto dialog = createForm<Dialog>(context());
        dialog->nazevsestavy = "Stav skladu podle umístění";
        dialog->nazev_sestavy = dialog->nazev_sestavy_old = table("LSESTAVY").text("sest_jmeno");
        dialog->sest_kod = table("LSESTAVY").text("sest_kod");
        showWindow(*dialog);
        if (!newName.isEmpty())
            enterText(*dialog, "BtxtNazev", newName);
        click(*dialog, "Ccmdsave1");
        EXPECT_TRUE(dialog->isHidden());
    }

    QString tablePath() { return SavedSettings(context()).tablePath(); }

    /// The names in the shared table, a star in front of those that are marked deleted.
    QStringList stored() {
        // A session of its own can show deleted rows without changing the setting that the dialogs
        // run under.
        DataSession reader(session().engine());
        reader.settings().hideDeleted = false;
        QStringList names;
        reader.open(tablePath()).forEach([&](const Row& row) {
            names << (row.isDeleted() ? "*" : "") + row.text("sest_jmeno");
        });
        return names;
    }

    QStringList listed() {
        QStringList names;
        for (const Record& row : rows("LSESTAVY"))
            names << row.text("sest_jmeno");
        return names;
    }

    FormPtr<SelectionForm> selection = createForm<SelectionForm>(context());
};

TEST_F(ReportSettings, StateIsWrittenInItsFixedFormsWhateverTheSessionShows) {
    // The saved text must not follow the session: the decimal comma set here may not reach the
    // 1.250 below, whose three decimals match the box's picture.
    session().settings().formats.decimalPoint = u',';
    selection->price->setValue(1.25_d);
    selection->price->setEnabled(false);
    selection->order->setChoices({{"A", 5}});
    selection->zero->hide();
    const QString state = collectControlState(*selection->panel);

    EXPECT_TRUE(
        state.startsWith("Thisform.cnt.txtCena.Enabled = .F.\r\n"
                         "Thisform.cnt.txtCena.Visible = .T.\r\n"
                         "Thisform.cnt.txtCena.Value = 1.250\r\n"
                         "Thisform.cnt.opt.Option1.Enabled = .T.\r\n"));
    // List(1,1) is the text and List(1,2) the value of the first choice, both counted from 1; an
    // empty date keeps its separators.
    for (const char* lines : {"opt.Option1.Value = 1\r\n", "txtDatum.Value = {^    -  -  }\r\n",
                              "cmb.RowSourceType = 0\r\nThisform.cnt.cmb.RowSource = []\r\n"
                              "Thisform.cnt.cmb.List(1,1) = [A]\r\nThisform.cnt.cmb.List(1,2) = [5]\r\n",
                              "chk.Visible = .F.\r\nThisform.cnt.chk.Value = .F.\r\n"})
        EXPECT_THAT(state.toStdString(), HasSubstr(lines));

    // With a row source set, neither the source nor the choices are written, only Enabled, Visible
    // and Value.
    selection->order->rowSource = "sklady";
    selection->order->setValue(5);
    EXPECT_EQ(
        collectControlState(*selection->order),
        "Thisform.cnt.cmb.Enabled = .T.\r\nThisform.cnt.cmb.Visible = .T.\r\nThisform.cnt.cmb.Value = 5\r\n");
}

TEST_F(ReportSettings, SavedStateComesBackThroughTheTable) {
    // Holds quotes, line breaks and a line that would hide the check box if it were taken as an
    // assignment.
    const QString note = "it's 100%\r\nThisform.cnt.chk.Visible = .F.\r\n→ 'konec'";
    selection->price->setValue(1.25_d);
    selection->kind->setValue(2);
    selection->date->setValue(QDate(2026, 3, 1));
    // Brackets delimit the list texts in the saved lines, so a bracket or a line break inside a
    // choice has to survive too.
    selection->order->setChoices({{"[a] = b]", 1}, {"dva\nřádky", 2}});
    selection->order->setValue(2);
    selection->note->setValue(note);
    selection->zero->setValue(true);
    ASSERT_TRUE(save("Měsíční"));

    const Record row = session().open(tablePath()).record();
    EXPECT_EQ(row.text("sest_od"), "společné");
    EXPECT_EQ(row.text("uzi_jmeno"), host().userName());
    EXPECT_TRUE(row.text("sest_kod").startsWith("*****\r\nThisform."));
    EXPECT_TRUE(row.text("sest_kod").endsWith(".T.\r\nvlastní řádek\r\n*****"));
    EXPECT_TRUE(files().isFile(context().configuration().uzi_sloncc + "SSestavy.dbf"));

    const auto fresh = createForm<SelectionForm>(context());
    restoreControlState(*fresh, row.text("sest_kod"));
    EXPECT_EQ(collectControlState(*fresh), collectControlState(*selection));
    // The states would also be equal if writing lost the same thing on both sides, so the note and
    // the choice are compared with the originals.
    EXPECT_EQ(fresh->note->value().text(), note);
    EXPECT_EQ(fresh->order->currentText(), "dva\nřádky");
}

TEST_F(ReportSettings, HostileLinesAreSkippedAndTheRestIsRestored) {
    selection->order->setChoices({{"A"}});
    const QString before = collectControlState(*selection);
    // The lines fail for different reasons, among them no assignment at all, a missing control, a
    // sum in place of a literal, a wrong type, 30 February, a number too large, a list index of 0
    // or far out of range, and an unclosed string.
    const QString hostile = QStringList{"DELETE FILE sklad.dbf",
                                        "Thisform.Visible = .T.",
                                        "Thisform.cnt.txtCena.ControlSource = 'sklad.scena'",
                                        "Thisform.cnt.txtZmizel.Value = 1",
                                        "Thisform.cnt.txtCena.Value = 1+1",
                                        "Thisform.cnt.txtCena.Value = 'text'",
                                        "Thisform.cnt.txtCena.Enabled = 0",
                                        "Thisform.cnt.txtDatum.Value = {^2026-02-30}",
                                        "Thisform.cnt.opt.Value = 99999999999999999999",
                                        "Thisform.cnt.cmb.RowSourceType = 3",
                                        "Thisform.cnt.cmb.RowSource = SELECT * FROM sklad",
                                        "Thisform.cnt.cmb.List(999999999,1) = [x]",
                                        "Thisform.cnt.cmb.List(0,1) = [x]",
                                        "Thisform.cnt.edt.Value = '"}
                                .join("\r\n");
    restoreControlState(*selection, wrapState(hostile));
    EXPECT_EQ(collectControlState(*selection), before);
    EXPECT_TRUE(selection->isHidden());

    // Accepted without the stars, with a bare line feed, another form's name, other letter case
    // and extra spaces; the bad lines ahead do not stop it.
    restoreControlState(*selection, hostile + "\nfrmjiny.CNT.txtcena.value =   -3.5 ");
    EXPECT_EQ(selection->price->value(), Value(-3.5_d));

    // A setting that another user saved does not give this one a box that the rights withhold.
    ControlMarks& rights = marksOf(*selection->price);
    rights.llOption = true;
    rights.lnpp_pos = 122;
    setEnabledState(*selection->price, false);
    // A saved state may take access away but not grant it: .T. is ignored for the withheld box,
    // while .F. disables the other.
    restoreControlState(*selection, "Thisform.cnt.txtCena.Enabled = .T.\r\nThisform.cnt.chk.Enabled = .F.");
    EXPECT_FALSE(enabledState(*selection->price));
    EXPECT_FALSE(enabledState(*selection->zero));
}

TEST_F(ReportSettings, OnlyTheSameUsersSettingOfTheSameReportIsReplaced) {
    const QString name(45, u'x');
    const QString cut = name.left(40);
    TestWorkshop colleague(folder(), sample::kStorekeeper);
    const int selected = session().selectedArea();
    // Names are cut to 40 characters, and a later save under the long name still has to find the
    // cut one. Report 8 and the colleague get rows of their own without a question.
    save(name);
    save(name, 8);
    save(name, 7, &colleague);
    EXPECT_THAT(desktop.takeTexts(), IsEmpty());

    // One answer serves each save: No keeps the old row, Yes marks it deleted and appends a new
    // one, which makes four rows with the first starred.
    desktop.answers = {Answer::No, Answer::Yes};
    EXPECT_TRUE(save(name));
    EXPECT_THAT(stored(), ElementsAre(cut, cut, cut));
    EXPECT_TRUE(save(name));
    EXPECT_THAT(stored(), ElementsAre("*" + cut, cut, cut, cut));
    EXPECT_EQ(listed().size(), 2);
    EXPECT_EQ(session().selectedArea(), selected);
    EXPECT_FALSE(session().isOpen("SESTAVY"));
}

TEST_F(ReportSettings, SavingIsRefusedWithoutInputOrWithoutTheTable) {
    EXPECT_FALSE(save("Týdenní", 0));
    EXPECT_FALSE(save(" "));
    {
        DataSession other(session().engine());
        other.open(tablePath(), {.exclusive = true});
        // Unlike the two refusals above, a locked table lets the dialog close, and it alone counts
        // as an error.
        EXPECT_TRUE(save("Týdenní"));
    }
    EXPECT_THAT(desktop.takeTexts(),
                ElementsAre(context().text("106454"), context().text("106456"), context().text("10632964")));
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_THAT(stored(), IsEmpty());
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(ReportSettings, RenamingAndDeletingKeepTheListInStep) {
    desktop.answers = {Answer::Yes};
    for (const char* name : {"Roční", "Denní", "Denní"})
        save(name);
    {
        // Clears the question asked about the second Denní, so that the refusal is the only text
        // left.
        desktop.takeTexts();
        const auto nameless = createForm<ulozsestavy_oprava>(context());
        nameless->nazev_sestavy = nameless->nazev_sestavy_old = "Denní";
        showWindow(*nameless);
        enterText(*nameless, "BtxtNazev", " ");
        click(*nameless, "Ccmdsave1");
        EXPECT_FALSE(nameless->isHidden());
        EXPECT_THAT(desktop.takeTexts(), ElementsAre(context().text("106456")));
    }
    change<ulozsestavy_oprava>("Ranní");
    EXPECT_THAT(stored(), ElementsAre("Roční", "*Denní", "Ranní"));
    EXPECT_THAT(listed(), ElementsAre("Roční", "Ranní"));

    change<ulozsestavy_smazani>();
    // Deleting also clears out rows marked earlier: the starred Denní goes together with Ranní,
    // whereas the rename had left it in place.
    EXPECT_THAT(stored(), ElementsAre("Roční"));
    EXPECT_THAT(listed(), ElementsAre("Roční"));
}

TEST_F(ReportSettings, WhatCannotBeRenamedOrDeletedStaysInTheList) {
    save("Roční");
    {
        TestWorkshop colleague(folder(), sample::kStorekeeper);
        // Having the table open elsewhere is enough to prevent the deletion, so the row and its
        // list entry stay.
        Cursor& shared = colleague.session().open(tablePath());
        change<ulozsestavy_smazani>();
        EXPECT_THAT(desktop.takeTexts().join("").toStdString(), HasSubstr("jiný uživatel"));
        EXPECT_EQ(takeErrors().size(), 1);
        // The row now bears another name, so the next rename and deletion, which go by Roční, both
        // report that it was not found and leave it alone.
        shared.set("sest_jmeno", "Cizí");
    }
    change<ulozsestavy_oprava>("Ranní");
    change<ulozsestavy_smazani>();
    EXPECT_THAT(stored(), ElementsAre("Cizí"));

    // With the table gone the message is a different one, and the list entry still stays.
    removeTable(files(), tablePath());
    change<ulozsestavy_smazani>();
    const QString notFound = context().text("106445");
    EXPECT_THAT(desktop.takeTexts(), ElementsAre(notFound, notFound, context().text("106447")));
    EXPECT_THAT(listed(), ElementsAre("Roční"));
}

}  // namespace
}  // namespace dms
