/*
 * Shows one inspection and forwards the user's work to it. Load opens the Inspection, which has to
 * succeed before the controls are created, since they read from it while being built. Actions that
 * change the inspection go through act, which refreshes the form afterwards; controls whose look
 * depends on the state take it up in their onRefresh callbacks. Printing builds a temporary cursor
 * and a record of the job order and hands them to the print dialog.
 */
#include "Didir214/forms/contents_form.h"

#include <QBoxLayout>
#include <QFontDatabase>

#include "Didir214/contents/sheet.h"
#include "Didir214/forms/contents_pages.h"
#include "Didir214/forms/fluids_form.h"
#include "Didir214/forms/looks.h"
#include "Didir214/forms/price_panel.h"
#include "Didir214/forms/settings_form.h"
#include "Didir214/module/messages.h"
#include "kvu_libs/forms/print/print_call.h"
#include "platform/values/text.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/busy_cursor.h"

namespace dms {
namespace {

bool hasBarCodeFont() {
    // Compares only the start of the family name, so anything that follows it, such as a variant,
    // does not matter. The result decides whether doplnvlastnosti sets the bar code.
    return std::ranges::any_of(QFontDatabase::families(),
                               [](const QString& family) { return family.startsWith("Z: 3of 9 BarCode"); });
}

// Adds a caption and its value, named after the fact: "Km" gives lblKm and txtKm. The text is set
// once and has no onRefresh.
void addFact(QBoxLayout& row, QWidget* parent, const QString& name, const QString& label,
             const QString& text) {
    auto* caption = new Label(parent, "lbl" + name, label);
    setForeColor(*caption, iForeColorVykazano);
    auto* fact = new Label(parent, "txt" + name, text);
    fact->setBold(true);
    row.addWidget(caption);
    row.addWidget(fact);
    row.addSpacing(16);
}

}  // namespace

frmObsahProhlidky214::frmObsahProhlidky214(Context& context, const InspectionCatalogue& catalogue,
                                           OpenOrder& order, int iIDProhlidky)
    : Form(context, kContentsFormName), catalogue_(catalogue), order_(order), iIDProhlidky_(iIDProhlidky) {}

bool frmObsahProhlidky214::Load() {
    // No inspection means that Load returns false. The methods below dereference the pointer
    // without a test and rely on this.
    inspection_ = Inspection::open(catalogue_, order_, iIDProhlidky_);
    return inspection_ != nullptr;
}

void frmObsahProhlidky214::act(const std::function<void()>& action) {
    {
        // A run may wait up to a minute for the id counter or for its turn at the job order.
        const BusyCursor busy;
        guarded(action);
    }
    // Stands outside the block, so the busy cursor has ended by now. The controls must be
    // refreshed after a failure too, because the action may have changed part of the state.
    refresh();
}

void frmObsahProhlidky214::createMembers() {
    setWindowTitle("Obsah prohlídky");
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addLayout(createHeading());
    layout->addWidget(createPages(), 1);
    layout->addLayout(createPricePanel(*this));
    layout->addLayout(createButtons());
    resize(980, 700);
}

QLayout* frmObsahProhlidky214::createHeading() {
    auto* logo = new Label(this, "imgLogo");
    auto* heading = new Label(this, "lblNadpis");
    emphasise(*heading, 1.6);
    // Text and picture depend on whether the order is filed, which cmdZaradit can change while the
    // form is open, so they are set at each refresh.
    heading->onRefresh = [this, heading, logo] {
        heading->setText(order_.isFiled() ? "Servisní prohlídka zařazena" : "Servisní prohlídka");
        logo->setPixmap(picture(order_.isFiled() ? "Zarazeno.bmp" : "Prohlidky.bmp").pixmap(48));
    };

    const InspectionVariant& variant = inspection_->variant;
    auto* facts = new QHBoxLayout;
    facts->setSpacing(6);
    addFact(*facts, this, "Kod", "Kód:", variant.p_prohlid);
    // A step of 15000 is shown as "15 000 km".
    addFact(*facts, this, "Km", "po ujetí:", trimLeft(displayText(variant.p_km, "999 999 km")));
    addFact(*facts, this, "Popis", "Popis:", variant.p_popis);
    facts->addStretch();

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(heading);
    texts->addLayout(facts);
    auto* row = new QHBoxLayout;
    row->addWidget(logo);
    row->addLayout(texts, 1);
    return row;
}

QWidget* frmObsahProhlidky214::createPages() {
    auto* pages = new PageFrame(this, "pgfObsah");
    fillOperationsPage(*this, pages->addPage("Úkony"));
    fillLabourPage(*this, pages->addPage("Pracovní pozice"));
    fillMaterialPage(*this, pages->addPage("Materiál"));
    return pages;
}

QLayout* frmObsahProhlidky214::createButtons() {
    auto* row = new QHBoxLayout;
    row->addWidget(addPictureButton(this, "cmdNastav", "Nastav", "settings.bmp",
                                    [this] { runForm<frmNastaveni214>(context(), inspection_->settings); }));
    // The material is reloaded after the fluids form has returned, as its contents may have
    // changed there. Going through act also refreshes the grids and the price.
    auto* cmdNaplne = addPictureButton(this, "cmdNaplne", "   Náplně", "Naplne.bmp", [this] {
        runForm<frmNaplne214>(context());
        act([this] { inspection_->reloadMaterial(); });
    });
    // Takes focus by a click only, which keeps the button out of the Tab order.
    cmdNaplne->setFocusPolicy(Qt::ClickFocus);
    row->addWidget(cmdNaplne);
    auto* cmdTisk = addPictureButton(this, "cmdTisk", " Tisk", "print.bmp", [this] { tisk(); });
    row->addWidget(cmdTisk);
    row->addStretch();

    // The options are stored before the release, because Unload destroys the inspection that holds
    // them.
    auto* cmdNavrat = addPictureButton(this, "cmdNavrat", "Návrat", "navrat.bmp", [this] {
        inspection_->storeOptions();
        release();
    });
    // A filed inspection is printed next; one just removed leaves nothing more to do here.
    auto* cmdZaradit = addActionButton(
        *this, this, "cmdZaradit", &InspectionActions::filingFace, &InspectionActions::cmdZaradit,
        [this, cmdTisk, cmdNavrat]() -> QWidget* { return order_.isFiled() ? cmdTisk : cmdNavrat; });
    // Without a job order there is nothing to file the inspection in, so the button stays hidden.
    cmdZaradit->setVisible(order_.exists());
    row->addWidget(cmdZaradit);
    row->addWidget(cmdNavrat);
    setTabOrder(cmdZaradit, cmdNavrat);
    // Cancelling the form runs the same callback as the button, so the options are stored then as
    // well.
    setCancelButton(cmdNavrat);
    return row;
}

void frmObsahProhlidky214::tisk() {
    // Declared before the tables on purpose: locals are destroyed in reverse order, so the sheet
    // cursor is given up first and the former selection is restored last.
    const KeepSelection selection(session());
    OpenTables tables(session());
    // The new cursor becomes the selected one before the dialog runs, and `tables` takes over
    // closing it.
    session().select(tables.own(createSheetLines(*inspection_)).alias());
    JobOrder& ofrmzak = order_.object();
    // Has to come before reportMembers below, which copies the print properties as they are at
    // that moment.
    doplnvlastnosti(ofrmzak, inspection_->variant, hasBarCodeFont());

    runPrintDialog(context(), {.lcCaption = "Tisk servisní prohlídky",
                               .lcReport = "didir214cze",
                               .loForm = this,
                               .variables = {{"ofrmzak", reportMembers(ofrmzak)}}});
}

}  // namespace dms
