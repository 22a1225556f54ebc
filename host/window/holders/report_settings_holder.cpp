/*
 * Lists the saved settings of one fixed report and lets the user save the current selection as a
 * new one, or restore, rename or delete a listed one. The cursor under SavedSettings::kListAlias
 * is the shared state: Load() fills it, the grid is bound to it by name, and the row buttons act
 * on its current row. Saving, renaming and deleting each open a dialog and end in run(), which
 * names the report to the dialog and then refreshes the form. Restoring needs no dialog and works
 * on the form's controls directly.
 */
#include <QFormLayout>

#include "host/window/holders/holders.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "platform/widgets/grid/grid.h"
#include "programs/session/session_setup.h"
#include "servisw/forms/report_settings/control_state.h"
#include "servisw/forms/report_settings/ulozsestavy.h"

namespace dms {
namespace {

// Both the filter in Load() and the dialogs in run() use this number, so the two have to stay in
// step.
constexpr int kReportId = 1;
constexpr char kReportName[] = "Stav skladu";

class ReportSettingsHolder : public Form {
public:
    explicit ReportSettingsHolder(Context& caller) : Form(caller, "frmsestavy", Session::Private) {}

protected:
    /// Lists the user's own settings of the report, and everybody's common ones.
    bool Load() override {
        private_setcollection(context());
        // Created before the file is looked for, because the grid and list() need the cursor even
        // when there is nothing to put in it.
        Cursor& list = session().createCursor(SavedSettings::kListAlias, SavedSettings::structure());
        const QString path = SavedSettings(context()).tablePath();
        // Without a table of settings the form still opens, with an empty list.
        if (!context().files().isFile(path))
            return true;
        OpenTables tables(session());
        tables.use(path, {.readOnly = true}).forEach([&](const Row& row) {
            // A common setting is offered whoever owns it, any other only to its owner. For user
            // 7, a common row of user 3 is listed, while a row of user 3 that is not common is
            // left out.
            const bool offered = row.integer("sest_odkud") == SavedSetting::kCommon ||
                                 row.integer("uzi_id") == context().configuration().uzi_id;
            if (offered && row.integer("id_sestava") == kReportId)
                list.insert(row.record());
        });
        // The row buttons and the double click use the current row, so it starts at the top. The
        // result is ignored, as an empty list is no failure.
        list.first();
        return true;
    }

    void createMembers() override {
        setWindowTitle(QString("Nastavení sestavy – ") + kReportName);
        auto* page = new QVBoxLayout(this);
        page->addWidget(makeSelection());
        page->addWidget(makeList(), 1);

        auto* buttons = new QHBoxLayout;
        page->addLayout(buttons);
        buttons->addWidget(makeButton("cmdUlozit", "&Uložit jako…", [this] { save(); }));
        // These three buttons need a current row and so come from makeRowButton(), while saving
        // works with an empty list too.
        buttons->addWidget(makeRowButton("cmdObnovit", "&Obnovit", [this] { restore(); }));
        buttons->addWidget(
            makeRowButton("cmdOpravit", "&Přejmenovat…", [this] { change<ulozsestavy_oprava>(); }));
        buttons->addWidget(makeRowButton("cmdSmazat", "&Smazat…", [this] { change<ulozsestavy_smazani>(); }));
        buttons->addStretch();
        auto* close = new ccmdstorno(this);
        close->setText(text("10639"));
        setCancelButton(close);
        buttons->addWidget(close);
        resize(640, 480);
    }

private:
    // The container is kept in selection_ because save() hands it to the dialog as a whole. A
    // control placed outside it would not be handed over.
    QWidget* makeSelection() {
        selection_ = new cshape3d(this, "cntVyber");
        auto* rows = new QFormLayout(selection_);
        rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        // Returns the box so that a caller can go on setting it up, as the price does with its
        // picture.
        const auto addBox = [&](const QString& label, const QString& name, const Value& value) {
            auto* box = new ctextbox(selection_, name);
            box->setValue(value);
            rows->addRow(label, box);
            return box;
        };
        addBox("Výrobní číslo začíná:", "txtSjkpov", "");
        addBox("Stav ke dni:", "txtDatum", context().clock.now().date());
        addBox("Cena od:", "txtCena", 0)->setPicture("9999999.99");

        auto* order = new ccombobox(selection_, "cmbRazeni");
        // Each choice pairs the text shown with the value held, so setValue(1) below selects the
        // part number.
        order->setChoices({{"výrobního čísla", 1}, {"názvu", 2}, {"umístění", 3}});
        order->setValue(1);
        rows->addRow("Řadit podle:", order);
        rows->addRow("Ceny:",
                     new coptiongroup(selection_, "optCeny", {"skladové", "prodejní"}, Qt::Horizontal));
        rows->addRow(QString(), new ccheckbox(selection_, "chkNulove", "Včetně nulových stavů"));
        return selection_;
    }

    QWidget* makeList() {
        auto* grid = new Grid(this, "grdSestavy");
        grid->setAllowCellSelection(false);
        grid->setRecordSource(SavedSettings::kListAlias);
        grid->addColumn("Uložené nastavení", "sest_jmeno").stretch = true;
        grid->addColumn("Druh", "sest_od", 90);
        grid->addColumn("Uživatel", "uzi_jmeno", 200);
        grid->onCellDblClick = [this](GridColumn&) { restore(); };
        return grid;
    }

    Button* makeButton(const QString& name, const QString& caption, std::function<void()> action) {
        auto* button = new Button(this, name, caption);
        button->onClick = std::move(action);
        return button;
    }

    Button* makeRowButton(const QString& name, const QString& caption, std::function<void()> action) {
        Button* button = makeButton(name, caption, std::move(action));
        // Evaluated at each refresh of the button. When the last row has been deleted, the refresh
        // in run() finds the list at its end and disables the button.
        button->onRefresh = [this, button] { button->setEnabled(!list().atEnd()); };
        return button;
    }

    Cursor& list() const { return session().cursor(SavedSettings::kListAlias); }

    void save() {
        // If no dialog is created, nothing happens and the list stays as it is.
        if (const auto dialog = createForm<ulozsestavy>(context())) {
            dialog->naplnobjekty(*selection_);
            run(*dialog);
        }
    }

    // The stored text is applied to the whole form, not just to selection_.
    void restore() { restoreControlState(*this, list().text("sest_kod")); }

    // Renaming and deleting differ only in the dialog's type; both get the name, the kind and the
    // stored text of the current row.
    template <class Dialog>
    void change() {
        if (const auto dialog = createForm<Dialog>(context())) {
            // Both names start equal, so the old one is still known after the user has edited the
            // other.
            dialog->nazev_sestavy = dialog->nazev_sestavy_old = list().text("sest_jmeno");
            dialog->spolecnesvoje = list().number("sest_odkud").toInt();
            dialog->sest_kod = list().text("sest_kod");
            run(*dialog);
        }
    }

    void run(ReportSettingDialog& dialog) {
        dialog.id_sestava = kReportId;
        dialog.nazevsestavy = kReportName;
        dialog.showModal();
        // The dialog may have deleted the current row. Moving off it has to come before refresh(),
        // which lets the row buttons check the position.
        if (list().isDeleted())
            list().first();
        refresh();
    }

    cshape3d* selection_ = nullptr;
};

}  // namespace

void showReportSettings(Context& context) {
    runForm<ReportSettingsHolder>(context);
}

}  // namespace dms
