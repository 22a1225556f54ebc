/*
 * Shows sample rows in which a field is picked and a new value entered, without changing any card.
 * addRow offers the usable fields of editorDesigns() with the editor's number as the value of the
 * choice, so chosenEditor can turn a pick straight back into an editor. Init then leaves one
 * editor visible in each row. Later calls arrive in cmbChange and zjisti_help, and akt_cnt holds
 * the number of the row concerned.
 */
#include <QBoxLayout>

#include "host/window/holders/holders.h"
#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "programs/session/session_setup.h"
#include "servisw/forms/batch_change/cntaction_akce.h"

namespace dms {
namespace {

// addRow preselects field n in row n, so three rows open with the fields 1, 2 and 3.
constexpr int kRows = 3;

/// For each editor, the field that it stands for. A price is named as it is among the base prices.
constexpr EditorText kFields[cntaction_akce::kEditors] = {
    {"1061812"},
    {"1061241"},
    {.fixed = "Měrná jednotka"},
    {"106739"},
    {"106738"},
    {"10610056"},
    {"10632181"},
    {"10631996"},
    {"10633346"},
    {.fixed = "Burza"},
    {.fixed = "Zámek burzovní ceny"},
    {.fixed = "Cena pro e-shop"},
    {.fixed = "E-shop"},
    {.fixed = "Expirace"},
    {.fixed = "Rabatová skupina"},
    {.fixed = "Dodavatel"},
    {.fixed = "Název podle ceníku"},
    {.fixed = "Systém dovozce"},
    {.fixed = "Výrobce"},
    {.fixed = "Název 1"},
    {.fixed = "Celní sazebník"},
};

/// What the editor's visible controls hold, from left to right.
QString enteredIn(const BatchEditor& editor) {
    QStringList parts;
    for (Control* member : controlsIn(editor)) {
        // isHidden tells whether the control itself was hidden. isVisible would also be false
        // while the editor or the form is not on the screen yet, and everything would be skipped.
        if (member->widget().isHidden())
            continue;
        if (const auto* list = dynamic_cast<ComboBox*>(member))
            parts << list->currentText().trimmed();
        else if (const auto* flag = dynamic_cast<CheckBox*>(member))
            parts << flag->text() + (flag->isChecked() ? " – ano" : " – ne");
        else if (const auto* box = dynamic_cast<TextBox*>(member))
            parts << displayText(box->value(), {}, editor.context().formats());
    }
    // Blank entries drop out, since a null QString equals an empty one. A list showing "KS", an
    // empty text box and a ticked box "X" give "KS; X – ano"; with nothing left, the text says
    // that the value is empty.
    parts.removeAll(QString());
    return parts.isEmpty() ? "prázdná hodnota" : parts.join("; ");
}

class BatchChangeHolder : public cbaseform, public BatchChangeHost {
public:
    explicit BatchChangeHolder(Context& caller) : cbaseform(caller, "frmakce", Session::Private) {
        dataEnvironment.tables = {{caller.dataPath("sklady\\sklady.dbc"), "sucty"},
                                  {caller.dataPath("servis\\ciselnik\\ciselnik.dbc"), "mjed"}};
    }

    // Also makes the calling row the current one, on which the next cmbChange works.
    void zjisti_help(cntaction_akce& row) override {
        akt_cnt = row.lnPoradi;
        description_->setText(QString("%1 %2: %3 → %4")
                                  .arg(text("1061250"), QString::number(row.lnPoradi),
                                       row.cmbPole->currentText(), enteredIn(chosenEditor(row))));
    }

    // Rows count from 1 and the vector from 0, so row 3 is at index 2. With a number outside the
    // rows, at() throws.
    void cmbChange() override { showChosenEditor(*rows_.at(akt_cnt - 1)); }
    /// Here each row keeps its own price list.
    void refr_cmbCenik() override {}

protected:
    void BeforeOpenTables() override { private_setcollection(context()); }

    void createMembers() override {
        cbaseform::createMembers();
        setWindowTitle("Hromadná změna karet – " + context().warehouse().nazev);
        Ccmdok->hide();
        for (int number = 1; number <= kRows; ++number)
            addRow(number);
        // description_ is null up to here, so zjisti_help can run only once the rows are complete.
        body->addWidget(description_ = new clabel(this, "lblPopis", ""));
        body->addStretch();
        body->addWidget(new clabel(this, "lblUkazka", "Ukázka: skladové karty se zde nemění."));
        resize(820, 0);
    }

    bool Init() override {
        // addRow selects a field but does not switch the editors, so each row is brought into line
        // with its selection here.
        for (cntaction_akce* row : rows_)
            showChosenEditor(*row);
        return cbaseform::Init();
    }

    // Deliberately empty: the base class's Destroy is not run for this form.
    void Destroy() override {}

private:
    void addRow(int number) {
        auto* row = rows_.emplace_back(new cntaction_akce(this, QString("cntAkce%1").arg(number)));
        row->lnPoradi = number;
        row->lblPoradi->setText(QString("%1 %2").arg(text("1061250")).arg(number));
        std::vector<Choice> fields;
        for (const EditorDesign& design : editorDesigns()) {
            const ComboBox* modes = row->editor(design.number).cmbZpusob;
            if (Button* pick = row->editor(design.number).cmdPick)
                describeAfter(*pick, *row);
            // An editor without a mode list is offered, but one whose list came out empty is not,
            // as there would be no mode to choose. Numbers start at 1, so editor 3 takes its
            // caption from index 2.
            if (design.isUsable(context()) && (!modes || modes->count() > 0))
                fields.push_back({kFields[design.number - 1].in(context()), design.number});
        }
        row->cmbPole->setChoices(std::move(fields));
        row->cmbPole->setValue(number);
        body->addWidget(row);
    }

    /// The row does not tell of picks from other programs' lists.
    void describeAfter(Button& pick, cntaction_akce& row) {
        // Keeps the button's former handler and runs it first, so that the description already
        // shows the picked value. Call this once per button, since a second call would wrap the
        // wrapper and describe twice.
        pick.onClick = [this, &row, picking = pick.onClick] {
            picking();
            zjisti_help(row);
        };
    }

    // Needs a chosen field: the value is the editor number that addRow stored with the caption.
    static BatchEditor& chosenEditor(const cntaction_akce& row) {
        return row.editor(row.cmbPole->value().number().toInt());
    }

    static void showChosenEditor(cntaction_akce& row) {
        BatchEditor& chosen = chosenEditor(row);
        for (int number = 1; number <= cntaction_akce::kEditors; ++number)
            row.editor(number).setVisible(number == chosen.design.number);
        // Editors without modes have a null cmbZpusob, and for them there is nothing to refresh.
        if (chosen.cmbZpusob)
            row.cmbzpusob_intch(chosen);
    }

    // Row n is at index n - 1. The rows are children of the form, which destroys them.
    std::vector<cntaction_akce*> rows_;
    clabel* description_ = nullptr;
};

}  // namespace

void showBatchChange(Context& context) {
    runForm<BatchChangeHolder>(context);
}

}  // namespace dms
