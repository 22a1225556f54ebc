/*
 * Builds the tab on which the user picks an import source, a kind of data, a file and a target,
 * and keeps it in step with the desk. The constructor makes all the controls; what they show comes
 * later, from followKind() for the desk's kind and from refresh() for the list of sources. A click
 * on a kind changes nothing here: it goes out through onKindChosen, and followKind() then reads
 * the kind back from the desk. A new source or file path goes into the desk's sources, and the
 * form is refreshed so that dependent controls catch up.
 */
#include "servisw/forms/import/window/source_panel.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "platform/values/text.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/grid/grid.h"
#include "servisw/forms/import/sources/mapping.h"
#include "servisw/forms/import/window/source_files.h"
#include "servisw/forms/import/window/table_window.h"

namespace dms {
namespace {

constexpr int kGroupGap = 10;
constexpr int kChooserCharacters = 28;
constexpr int kCaptionWidth = 190;
constexpr QColor kWarningColour{170, 0, 0};

/// A caption over one line of controls, the first of which takes the spare room.
void layOutGroup(QWidget& group, const QString& caption, std::initializer_list<QWidget*> controls) {
    auto* grid = new QGridLayout(&group);
    grid->setContentsMargins(0, 0, 0, kGroupGap);
    grid->addWidget(new clabel(&group, {}, caption), 0, 0);
    grid->setColumnStretch(0, 1);
    for (int place = 0; QWidget * control : controls)
        grid->addWidget(control, 1, place++);
}

ccombobox* makeChooser(QWidget* parent, const QString& name) {
    auto* chooser = new ccombobox(parent, name);
    // The width follows the fixed minimum length and not the entries, so refilling a list or
    // adding a long name does not shift the column.
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser->setMinimumContentsLength(kChooserCharacters);
    return chooser;
}

std::vector<Choice> warehouseChoices(const Cursor& sklady) {
    std::vector<Choice> choices;
    sklady.forEach([&](const Row& row) { choices.push_back({row.text("nazev"), row.value("sklad_id")}); });
    // Sorts by the id as a number, so 10, 2, 1 become 1, 2, 10; rows with equal ids keep the
    // table's order.
    std::ranges::stable_sort(choices, {}, [](const Choice& choice) { return choice.value.number(); });
    return choices;
}

}  // namespace

ImportSourcePanel::ImportSourcePanel(QWidget* parent, ImportDesk& desk)
    : Container(parent, "cntImport"), desk_(desk) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left);
    layout->addSpacing(kGroupGap);
    // The stretch of 1 gives spare width to the file and mapping side, while the choosers on the
    // left keep theirs.
    layout->addLayout(right, 1);

    addSourceChooser(*left);
    addKindChoice(*left);
    addTargets(*left);
    left->addStretch();
    addSourceFile(*right);
    addMapping(*right);
}

void ImportSourcePanel::addSourceChooser(QBoxLayout& column) {
    auto* group = new QWidget(this);
    cmbZdroj = makeChooser(group, "cmbZdroj");
    cmbZdroj->onChange = [this] {
        // The chooser holds ids as texts, as listSources() puts them there, so the choice is
        // turned back into a number. QString::toInt() gives 0 for an empty text.
        desk_.sources.choose(cmbZdroj->value().text().toInt());
        form().refresh();
    };
    layOutGroup(*group, context().text("KVU419"), {cmbZdroj});
    column.addWidget(group);
}

void ImportSourcePanel::addKindChoice(QBoxLayout& column) {
    QStringList captions;
    // The order of these captions is tied to the kinds' ids: ids count from 0 and options from 1,
    // so the kind with id 2 is option 3 and bears the third caption.
    for (const char* key : {"KVU420", "KVU421", "KVU422", "KVU423", "KVU424"})
        captions << context().text(key);
    auto* group = new QWidget(this);
    opgZpus = new coptiongroup(group, "opgZpus", captions);
    for (const ImportKind& kind : importKinds()) {
        OptionButton& option = opgZpus->option(kind.id + 1);
        // A kind without fields has nothing to map, so it stays in the group but cannot be
        // clicked.
        option.setEnabled(!kind.fields.empty());
        // The signal clicked() also comes for the option that is already chosen, but not when
        // followKind() sets the group's value, so showing a kind does not start another choice.
        // The id is captured by value because the handler outlives the loop.
        connect(&option, &QAbstractButton::clicked, this,
                [this, id = kind.id] { runHook([&] { onKindChosen(id); }); });
    }
    layOutGroup(*group, "Druh dat", {opgZpus});
    column.addWidget(group);
}

// Both target groups are made at once and share the column; followKind() shows the one that suits
// the kind, or neither. The warehouses are read here once, whereas the price lists are read again
// after their register was edited.
void ImportSourcePanel::addTargets(QBoxLayout& column) {
    warehouseTarget_ = new QWidget(this);
    cmbSkl = makeChooser(warehouseTarget_, "cmbSkl");
    cmbSkl->setChoices(warehouseChoices(context().session.cursor("sklady")));
    cmbSkl->setPlaceholderText("Vyberte sklad");
    layOutGroup(*warehouseTarget_, "Cílový sklad", {cmbSkl});
    column.addWidget(warehouseTarget_);

    priceListTarget_ = new QWidget(this);
    cmbCe = makeChooser(priceListTarget_, "cmbCe");
    // It gives its button room, so that the column is equally wide for every kind.
    cmbCe->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    listPriceLists();
    cmbCe->setPlaceholderText(QString("Nevybrán – použije se %1").arg(kDefaultPriceList));
    Button* edit = makeTipButton(priceListTarget_, "cmdCe", "edit", context().text("KVU416"),
                                 [this] { editPriceListRegister(); });
    layOutGroup(*priceListTarget_, "Cílový ceník", {cmbCe, edit});
    column.addWidget(priceListTarget_);

    chkDel = new ccheckbox(this, "chkDel", context().text("KVU415"));
    column.addWidget(chkDel);
}

void ImportSourcePanel::addSourceFile(QBoxLayout& column) {
    auto* group = new Container(this, "cntZdroj");
    txtZdroj = new ctextbox(group, "txtZdroj");
    txtZdroj->onChange = [this] { form().refresh(); };
    Button* pick = makeTipButton(group, "cmdOpen", "open", "Vybrat soubor",
                                 [this] { pickSourceFile(form(), desk_.sources, desk_.kind()); });
    Button* view = makeTipButton(group, "cmdExcel", "find", context().text("KVU418"),
                                 [this] { viewSourceTable(form(), desk_.sources, desk_.kind()); });
    // Whether there is a table to view depends on the source and the kind, so the button asks
    // again at each refresh; the other handlers refresh the form for such controls.
    view->onRefresh = [this, view] { view->setEnabled(desk_.sources.hasSourceTable(desk_.kind())); };
    layOutGroup(*group, context().text("KVU417"), {txtZdroj, pick, view});
    column.addWidget(group);
}

void ImportSourcePanel::addMapping(QBoxLayout& column) {
    togrid = new Grid(this, "togrid");
    togrid->addColumn("Název položky", "cname", kCaptionWidth).readOnly = true;
    togrid->addColumn("Sloupec", "ccolumn", kCaptionWidth).stretch = true;
    // The grid gets its record source in followKind(), so it has none until the first call.
    column.addWidget(togrid, 1);

    mappingFault_ = new clabel(this, "lblPrirazeni", "");
    mappingFault_->setWordWrap(true);
    setForeColor(*mappingFault_, kWarningColour);
    column.addWidget(mappingFault_);
}

// Call this after the desk has switched its kind, as everything shown is derived from
// desk_.kind().
void ImportSourcePanel::followKind() {
    const ImportKind& kind = desk_.kind();
    opgZpus->setValue(kind.id + 1);
    // One text box serves all kinds: it is bound anew to the current source's field for this
    // kind's file, so what is typed goes straight into that row.
    txtZdroj->setControlSource(QString(QString(SourceDefinitions::kAlias) + '.' + kind.fileField()));
    warehouseTarget_->setVisible(kind.id == ImportKind::kStockCards);
    priceListTarget_->setVisible(kind.id == ImportKind::kPriceList);
    // The registers of customers and vehicles are emptied in any case.
    chkDel->setEnabled(kind.id == ImportKind::kStockCards || kind.id == ImportKind::kPriceList);
    togrid->setRecordSource(kMappingAlias);
    // The text is composed even without a fault, but the label is then hidden, so the half-empty
    // sentence is not seen.
    mappingFault_->setVisible(!desk_.mappingFault().isEmpty());
    mappingFault_->setText("Přiřazení sloupců se neuloží. " + desk_.mappingFault() +
                           " Zadejte v nastavení jinou složku a zvolte druh dat znovu.");
}

// Reads the mark alone, whether or not the box is enabled for the present kind.
TargetRows ImportSourcePanel::targetRows() const {
    return chkDel->isChecked() ? TargetRows::Discard : TargetRows::Keep;
}

void ImportSourcePanel::refresh() {
    // This comes before the base refresh, so that the chooser is refreshed with its new lines.
    listSources();  // a script may have renamed one
    Container::refresh();
}

// Replaces the chooser's lines only when a text or an id differs, then selects the source whose
// row is current. That id is read after the walk over the table, so the walk must leave the
// current row as it was.
void ImportSourcePanel::listSources() {
    const Cursor& sources = desk_.sources.table();
    const auto idOf = [](const Row& row) { return row.number("zdr_id").toString(); };
    std::vector<Choice> choices;
    sources.forEach([&](const Row& row) { choices.push_back({row.text("zdr_popis"), idOf(row)}); });
    const auto same = [](const Choice& a, const Choice& b) { return a.text == b.text && a.value == b.value; };
    if (!std::ranges::equal(choices, cmbZdroj->choices(), same))
        cmbZdroj->setChoices(std::move(choices));
    cmbZdroj->setValue(idOf(sources));
}

void ImportSourcePanel::listPriceLists() {
    std::vector<Choice> choices;
    context().session.cursor("cenik_x").forEach([&](const Row& row) {
        // A row without a file name is left out, as its empty value would look like no choice to
        // targetPriceList(). The trimmed name is the value; the description is only shown.
        if (const QString name = trim(row.text("soubor")); !name.isEmpty())
            choices.push_back({name + "   " + row.text("popis"), name});
    });
    cmbCe->setChoices(std::move(choices));
}

// Asking has a side effect: with nothing chosen, the default is put into the chooser, so the user
// sees which list was used and the next call returns the same name.
QString ImportSourcePanel::targetPriceList() {
    if (cmbCe->value().isEmpty())
        choosePriceList(kDefaultPriceList);
    return cmbCe->value().text();
}

void ImportSourcePanel::choosePriceList(const QString& name) {
    std::vector<Choice> choices = cmbCe->choices();
    // A name that is missing from the list is added as a line of its own, since the chooser can
    // only show a value that it lists. Such a line lasts until listPriceLists() fills the chooser
    // again.
    if (std::ranges::count(choices, Value(name), &Choice::value) == 0) {
        choices.push_back({name, name});
        cmbCe->setChoices(std::move(choices));
    }
    cmbCe->setValue(name);
}

void ImportSourcePanel::editPriceListRegister() {
    runForm<ImportTableWindow>(context(), context().session.cursor("cenik_x"), "Seznam ceníků");
    // The register may have gained, lost or renamed rows in the window, so the choices are read
    // anew once it returns.
    listPriceLists();
}

}  // namespace dms
