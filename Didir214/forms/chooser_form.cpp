/*
 * Lets the user search a list of inspections, pick a row and a mileage, and open the contents form
 * for it. Load creates the catalogue and the choice that the other methods work on, and Init
 * either opens the filed variant directly or binds the grid. What the user does in the controls is
 * passed to the choice; showList and fillSteps then bring the grid, the filter button and the
 * mileage box into line with it. Confirming or cancelling releases the form.
 */
#include "Didir214/forms/chooser_form.h"

#include <QBoxLayout>
#include <QKeyEvent>

#include "Didir214/forms/contents_form.h"
#include "Didir214/forms/looks.h"
#include "platform/values/text.h"
#include "platform/widgets/appearance.h"

namespace dms {
namespace {

bool startsSearch(const QString& typed) {
    // The size test also guards the index, since a key such as an arrow types no text. Only digits
    // and the unaccented letters a to z in lower case pass.
    return typed.size() == 1 &&
           ((typed[0] >= u'0' && typed[0] <= u'9') || (typed[0] >= u'a' && typed[0] <= u'z'));
}

}  // namespace

// `this->context()` is the form's own context, not the parameter of the same name. The base class
// is constructed before the members, so it is available here.
frmSeznamProhlidek214::frmSeznamProhlidek214(Context& context, QString tcVIN, JobOrder* toCusZakazka,
                                             std::optional<int>& tiKm)
    : Form(context, "frmSeznamProhlidek214"),
      tcVIN_(std::move(tcVIN)),
      tiKm_(tiKm),
      order_(this->context(), toCusZakazka) {}

bool frmSeznamProhlidek214::Load() {
    catalogue_.emplace(session());
    // The choice is given the catalogue, the order and the caller's mileage by name, so the
    // catalogue must exist first.
    choice_.emplace(*catalogue_, order_, tcVIN_, tiKm_);
    return true;
}

bool frmSeznamProhlidek214::Init() {
    if (order_.lZeZakazky())
        choice_->najdi_prevod_mj_pozic();
    // The contents form refers to this form's catalogue and order, so it is run from here while
    // both exist. Returning false afterwards keeps the list from being shown.
    if (const auto p_id = choice_->filedVariant()) {
        runForm<frmObsahProhlidky214>(context(), *catalogue_, order_, *p_id);
        return false;
    }
    // Fills the list before the grid is bound to it, with the same argument that an unticked
    // chkVsechny passes.
    choice_->select_prohlidek(false);
    grdSeznam_->setRecordSource(InspectionChoice::kAlias);
    showList();
    grdSeznam_->setFocus();
    return true;
}

void frmSeznamProhlidek214::Unload() {
    // Goes in the reverse order of Load, because the choice was built on the catalogue.
    choice_.reset();
    catalogue_.reset();
}

void frmSeznamProhlidek214::createMembers() {
    setWindowTitle("Výběr servisní prohlídky");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createHeading());
    layout->addLayout(createSearch());
    // The grid is created after the search row, yet the callbacks there use it. That works because
    // they capture the form and read grdSeznam_ only when they run.
    createList();
    layout->addWidget(grdSeznam_, 1);
    layout->addLayout(createFooter());
    setTabOrder(txtHledat_, grdSeznam_);
    resize(680, 500);
}

QLayout* frmSeznamProhlidek214::createHeading() {
    auto* logo = new Label(this, "imgLogo");
    logo->setPixmap(picture("Prohlidky.bmp").pixmap(32));
    auto* heading = new Label(this, "lblNadpis", "Servisní prohlídky");
    emphasise(*heading, 1.6);
    auto* note = new Label(this, "edtPoznamka",
                           "Do zakázky je zařazena prohlídka, jejíž kód se v seznamu prohlídek vyskytuje "
                           "vícekrát.\n\nVyberte prosím správnou variantu...");
    note->setWordWrap(true);
    note->setMargin(8);
    note->setFrameShape(QFrame::StyledPanel);
    setBackColor(*note, QColor(255, 248, 220));

    auto* chkVsechny = new CheckBox(this, "chkVsechny", "Zobrazit všechny prohlídky");
    chkVsechny->onChange = [this, chkVsechny] {
        // The search is dropped before the list is selected anew, so that no old filter text
        // remains beside the new list.
        search({});
        choice_->select_prohlidek(chkVsechny->isChecked());
        showList();
        grdSeznam_->setFocus();
    };

    auto* row = new QHBoxLayout;
    // The note and the other widgets exclude each other: a filed order shows only the note, any
    // other order shows the logo, heading and check box. Heading and note both get the stretch, as
    // just one of them is visible.
    for (QWidget* widget : std::initializer_list<QWidget*>{logo, heading, note, chkVsechny}) {
        row->addWidget(widget, widget == heading || widget == note ? 1 : 0);
        widget->setVisible((widget == note) == order_.isFiled());
    }
    return row;
}

QLayout* frmSeznamProhlidek214::createSearch() {
    auto* row = new QHBoxLayout;
    auto* lblProhlidka = new Label(this, "lblProhlidka", "Prohlídka:");  // heads the list below
    lblProhlidka->setBold(true);
    row->addWidget(lblProhlidka, 1);
    row->addWidget(new Label(this, "lblHledat", "Hledat:"));
    txtHledat_ = new TextBox(this, "txtHledat");
    txtHledat_->setPicture("@!");
    txtHledat_->onChange = [this] {
        // The box already holds the text, so the choice is searched directly; search() would write
        // the value back into the box being typed in.
        choice_->search(txtHledat_->value().text());
        showList();
    };
    txtHledat_->onKeyPress = [this](const QKeyEvent& key) { return searchKey(key); };
    // Whatever the user does next, it is with the list that the search has narrowed.
    txtHledat_->onLostFocus = [this] {
        grdSeznam_->setFocus();
        fillSteps();
    };
    row->addWidget(txtHledat_, 1);
    cmdZrusitFiltr_ = addPictureButton(this, "cmdZrusitFiltr", "Zrušit filtr [Delete]", "filter_ds.bmp",
                                       [this] { clearSearch(); });
    row->addWidget(cmdZrusitFiltr_);
    return row;
}

void frmSeznamProhlidek214::createList() {
    grdSeznam_ = new Grid(this, "grdSeznam");
    grdSeznam_->setAllowCellSelection(false);
    addShownColumn(*grdSeznam_, "Model", "p_popis", 0);
    addShownColumn(*grdSeznam_, "Kód", "p_prohlid", 16);
    grdSeznam_->onAfterRowColChange = [this] { fillSteps(); };
    grdSeznam_->onCellDblClick = [this](GridColumn&) { confirm(); };
    grdSeznam_->onKeyPress = [this](const QKeyEvent& key) { return listKey(key); };
}

QLayout* frmSeznamProhlidek214::createFooter() {
    auto* row = new QHBoxLayout;
    auto* lblKm = new Label(this, "lblKm", "Km:");
    lblKm->setBold(true);
    row->addWidget(lblKm);
    cmbKm_ = new ComboBox(this, "cmbKm");
    cmbKm_->setMinimumContentsLength(10);
    cmbKm_->onChange = [this] { choice_->chooseStep(cmbKm_->value().number().toInt()); };
    row->addWidget(cmbKm_);
    row->addStretch();

    auto* cmdOK = addPictureButton(this, "cmdOK", "Vybrat", "ok.bmp", [this] { confirm(); });
    cmdOK->setToolTip(
        "Otevře vybranou prohlídku (taktéž klávesou [Enter] nebo poklepáním na řádek seznamu).");
    row->addWidget(cmdOK);
    setDefaultButton(cmdOK);
    auto* cmdStorno = addPictureButton(this, "cmdStorno", "Storno", "cancel.bmp", [this] { release(); });
    cmdStorno->setToolTip("Uzavře formulář bez výběru zakázky (taktéž klávesou [Esc] v seznamu).");
    row->addWidget(cmdStorno);
    setCancelButton(cmdStorno);
    return row;
}

// Returns true for a key that it has handled, and false to leave the key to the grid.
bool frmSeznamProhlidek214::listKey(const QKeyEvent& key) {
    if (isEnterKey(key)) {
        confirm();
    } else if (key.key() == Qt::Key_Delete) {
        clearSearch();
    } else if (startsSearch(key.text())) {
        // The typed character begins a new search and replaces the old one. Focus then moves to
        // the box with the cursor behind that character, so typing "a" and "b" in the list
        // searches for "AB".
        search(upper(key.text()));
        txtHledat_->setFocus();
        txtHledat_->setCursorPosition(1);
    } else {
        return false;
    }
    return true;
}

bool frmSeznamProhlidek214::searchKey(const QKeyEvent& key) {
    // Delete drops the whole filter here, as it does in the list, instead of a single character.
    if (key.key() == Qt::Key_Delete)
        clearSearch();
    else if (isEnterKey(key) || key.key() == Qt::Key_Down || key.key() == Qt::Key_Up)
        grdSeznam_->setFocus();
    else
        return false;
    return true;
}

void frmSeznamProhlidek214::search(const QString& text) {
    txtHledat_->setValue(text);
    choice_->search(text);
    showList();
}

void frmSeznamProhlidek214::clearSearch() {
    // Focus leaves first, because emptying the search disables cmdZrusitFiltr, and the call may
    // come from that very button.
    grdSeznam_->setFocus();
    search({});
}

void frmSeznamProhlidek214::showList() {
    grdSeznam_->refresh();
    cmdZrusitFiltr_->setEnabled(!txtHledat_->value().isEmpty());
    // The steps belong to the current row, which may be another one after the list has changed.
    fillSteps();
}

void frmSeznamProhlidek214::fillSteps() {
    const InspectionChoice::Steps steps = choice_->steps();
    std::vector<Choice> choices;
    // The caption is formatted and the value stays the plain number: 15000 is shown as "15 000".
    for (const int km : steps.km)
        choices.push_back({trimLeft(displayText(km, "999 999")), km});
    cmbKm_->setChoices(choices);
    // Without a selected step the box gets a null value, which confirm() takes as nothing to open.
    cmbKm_->setValue(steps.selected ? Value(*steps.selected) : Value());
    cmbKm_->setEnabled(!steps.fixed);
}

void frmSeznamProhlidek214::confirm() {
    // With no mileage, or when the choice yields no variant, no contents form is opened. This form
    // is released either way.
    const Value km = cmbKm_->value();
    if (const auto p_id = km.isNull() ? std::nullopt : choice_->confirm(km.number().toInt()))
        runForm<frmObsahProhlidky214>(context(), *catalogue_, order_, *p_id);
    release();
}

}  // namespace dms
