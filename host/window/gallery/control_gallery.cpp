/*
 * Fills a form with sample controls and reports in one label what they set off. Load copies the
 * stock items into the cursor vsklad, and createMembers gives each page to a fill method, which
 * binds controls and grids to that cursor by names such as vsklad.snazev. The field and tag names
 * in Load and in the fill methods must therefore agree. Handlers and the overridden form methods
 * mostly end in note(), which writes to lastEvent_; the rename pair works on a grid's heading
 * instead.
 */
#include "host/window/gallery/control_gallery.h"

#include <QFormLayout>
#include <QGridLayout>

#include "kvu_libs/classlbs/ccnts/cclose.h"
#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "kvu_libs/classlbs/ccontrols/buttons/toolbars.h"
#include "kvu_libs/classlbs/ccontrols/find_file.h"
#include "kvu_libs/classlbs/ccontrols/grids/cgrid.h"
#include "kvu_libs/classlbs/ccontrols/grids/cjgrid.h"
#include "kvu_libs/classlbs/ccontrols/panels/check_menu.h"
#include "kvu_libs/classlbs/ccontrols/panels/field_panels.h"
#include "kvu_libs/classlbs/ccontrols/panels/progress_panel.h"
#include "programs/session/session_setup.h"

namespace dms {
namespace {

/// The widgets side by side, at the left.
QLayout* sideBySide(std::initializer_list<QWidget*> widgets) {
    // Made without a parent, so the caller has to put the row into another layout, which then owns
    // it.
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    // Takes up the spare width; without it the widgets would be spread over the whole row.
    row->addStretch(1);
    return row;
}

// Makes an entry of either menu class with its box set to 1. An empty barName marks an entry that
// leads to no further bar.
template <class Item>
Item* menuItem(QWidget* parent, const QString& caption, const QString& barName = {}) {
    auto* item = new Item(parent);
    item->box().setText(caption);
    item->box().setValue(1);
    item->lcBarName = barName;
    return item;
}

/// Each row is a caption and the name of its sub-bar.
QWidget* menuBar(QWidget* holder, const QString& name,
                 std::initializer_list<std::pair<QString, QString>> rows) {
    // The entries refer to a bar by this name through lcBarName, so both spellings must match
    // exactly.
    auto* bar = new cshape3d(holder, name);
    auto* column = new QVBoxLayout(bar);
    for (const auto& [caption, subBar] : rows)
        column->addWidget(menuItem<ccntmenubar>(bar, caption, subBar));
    return bar;
}

// Two pads lead to one bar each, and Výdej in the first bar leads on to a third: its lcBarName
// "ccntbarVydej" is that bar's name. All three bars are children of the same holder, whatever
// their depth in the menu.
QWidget* checkMenu(QWidget* page) {
    auto* holder = new ccntnavigation(page, "cntMenu");
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins({});
    column->addLayout(sideBySide({menuItem<ccntmenupad>(holder, "Sklad", "ccntbarSklad"),
                                  menuItem<ccntmenupad>(holder, "Zakázky", "ccntbarZakazky")}));
    column->addLayout(sideBySide({
        menuBar(holder, "ccntbarSklad", {{"Příjem", ""}, {"Výdej", "ccntbarVydej"}}),
        menuBar(holder, "ccntbarVydej", {{"Na zakázku", ""}, {"Pultový prodej", ""}}),
        menuBar(holder, "ccntbarZakazky", {{"Otevřené", ""}, {"Archiv", ""}}),
    }));
    return holder;
}

}  // namespace

// The source cursor is looked up in the context passed in, while Load creates the copy through the
// form's own session().
ControlGallery::ControlGallery(Context& context)
    : Form(context, "ccontrols", Session::Private), stock_(context.session.cursor("sklad")) {}

bool ControlGallery::Load() {
    private_setcollection(context());
    const Structure fields = Structure::parse(
        "sjkpov C(20), snazev C(40), skusy N(10,2), sjedno C(5), sprocena N(12,2), scarkod C(20), kdy D");
    // fillGrid passes these tag names as lcOrder. UPPER makes the order of names ignore case. STR
    // pads the price with blanks on the left, so that 9.50 sorts before 10.00; as unpadded text it
    // would come after it.
    const std::vector<Tag> tags{
        {"cislo", "sjkpov"}, {"nazev", "UPPER(snazev)"}, {"cena", "STR(sprocena,12,2)"}};
    Cursor& copy = session().createCursor("vsklad", fields, tags);
    copy.appendFrom(stock_);
    // The bound fields show the current record, so the form opens on the first copied item.
    copy.first();
    return true;
}

void ControlGallery::createMembers() {
    setWindowTitle("Knihovna ovládacích prvků");
    auto* pages = new cpageframe(this, "Cpageframe1");
    pages->setPageCaption(1, "Pole");
    pages->setPageCaption(2, "Tlačítka");
    fillFields(pages->page(1));
    fillButtons(pages->page(2));
    fillPanels(pages->addPage("Panely"));

    Page& editPage = pages->addPage("Editační mřížka");
    toGrid = new cjgrid(&editPage, "Cjgrid");
    toGrid->setAllowCellSelection(true);
    fillGrid(editPage, *toGrid);
    Page& listPage = pages->addPage("Seznam");
    auto* list = new cgrid(&listPage, "Cgrid");
    // The handler is kept in the very list it captures, so the pointer is valid whenever the list
    // calls it.
    list->onKeyPress = [list](const QKeyEvent& key) { return list->searchByKey(key, true); };
    fillGrid(listPage, *list);

    // Made only after the pages are filled. Code that a fill method runs at once must not call
    // note(), because lastEvent_ is still null then; the handlers installed there may, as they
    // wait for the user.
    lastEvent_ = new Label(this, "lblUdalost");
    auto* ok = new ccmdok(this);
    ok->onClick = [this] { note("Ccmdok"); };
    auto* cancel = new ccmdstorno(this);
    setCancelButton(cancel);
    auto* bottom = new QHBoxLayout;
    // The label gets all the width that the two buttons leave, and note() cuts its text to that
    // width.
    bottom->addWidget(lastEvent_, 1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(pages);
    column->addLayout(bottom);
}

void ControlGallery::fillFields(QWidget& page) {
    auto* rows = new QFormLayout(&page);
    // Returns the control with its own type, not as a plain widget, so that a call such as
    // setChoices can follow directly.
    const auto add = [&]<class Field>(const QString& caption, Field* field) {
        rows->addRow(new clabel(&page, {}, caption), sideBySide({field}));
        return field;
    };
    const std::vector<Choice> units{{"KS"}, {"L"}, {"SAD"}};

    rows->addRow(new clabelbold(&page, {}, "Skladová položka"));
    add("Číslo dílu (jen ke kopírování)", new ctextbox(&page, "txtCislo", "vsklad.sjkpov"))
        ->setEnabled(false);
    add("Název", new ctextbox(&page, "txtNazev", "vsklad.snazev"));
    add("Cena (K otevře kalkulačku)", new ctextbox(&page, "txtCena", "vsklad.sprocena"));
    add("Jednotka", new ccombobox(&page, "cboJednotka", "vsklad.sjedno"))->setChoices(units);
    add("Datum", new ccntdatum(&page, "cntDatum", "vsklad.kdy"));
    // From here on no field of vsklad is named, so what is entered in these controls belongs to no
    // record.
    add("Počet", new cspinner(&page, "spnPocet"));
    rows->addRow(new cline(&page));
    rows->addRow(
        new clabel(&page, {}, "Zaškrtnutí"),
        sideBySide({new ccheckbox(&page, "chkVolba"), new chkoption(&page, "chkAktivni", "Aktivní")}));
    rows->addRow(new clabel(&page, {}, "Přepínače"),
                 sideBySide({new coptiongroup(&page, "optVolba", {}, Qt::Horizontal),
                             new opgoption(&page, "optSouhlas", {"Ano", "Ne"}, Qt::Horizontal)}));
    add("Seznam", new clistbox(&page, "lstJednotka"))->setChoices(units);
    add("Poznámka", new ceditbox(&page, "edtPoznamka"));
    // Holds the list and the note box to four lines of text, for example 64 pixels with a font 16
    // pixels high. Just the page's direct children are taken, so a scroll area nested inside
    // another control keeps its height.
    for (QAbstractScrollArea* box : page.findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly))
        box->setMaximumHeight(4 * fontMetrics().height());
}

void ControlGallery::fillButtons(QWidget& page) {
    QWidget* const in = &page;
    auto* column = new QVBoxLayout(in);
    column->addLayout(
        sideBySide({new ccmdobecny(in), new ccmdnew(in), new ccmdedit(in), new ccmddelete(in),
                    new ccmdsave(in), new ccmdrevert(in), new ccmdtext(in), new ccmdchyby(in)}));
    column->addLayout(sideBySide({new ccmdprint(in), new ccmdview(in), new ccmdgraph(in),
                                  new ccmddispatch(in), new ccmdfordispatch(in), new ccmdstavy(in)}));
    column->addLayout(sideBySide({new cmdselectall(in), new cmdunselectall(in), new ccmdvyber(in),
                                  new ccmdprop(in), new ccmdfind(in)}));
    // Has to stand after the rows of buttons above and before the controls below: it reaches just
    // what is on the page by now. A button that already has a click handler keeps it; the others
    // report their text and picture.
    for (Control* control : controlsIn(page)) {
        if (auto* button = dynamic_cast<Button*>(control); button && !button->onClick)
            button->onClick = [this, button] { note(button->text() + ' ' + button->pictureName()); };
    }

    auto* folder = new ctextbox(in, "txtIni_data");
    folder->setWidthInCharacters(40);
    column->addLayout(sideBySide({new clabel(in, {}, "Složka"), folder, new cmdpath(in, "cmdCesta")}));
    column->addWidget(new bcline(in));
    auto* tools = new ccmgtools(in);
    auto* edits = new ccmgedits(in);
    tools->showButtons({1, 2, 3, 4});
    edits->showButtons({1, 2, 3, 4, 5});
    column->addLayout(sideBySide({tools, edits}));
    column->addLayout(sideBySide({new ccmgtools4(in, "Ccmgtools4"), new ccmgedits5(in, "Ccmgedits5")}));
    column->addStretch();
}

void ControlGallery::fillPanels(QWidget& page) {
    QWidget* const in = &page;
    auto* name = new ccnttextboxm(in, "cntNazev", "Název");
    name->llMust = true;
    auto* unit = new ccntcombobox(in, "cntJednotka", "Jednotka");
    unit->Ccombobox1->setChoices({{"KS"}, {"L"}});
    auto* percent = new ccntspinnerm(in, "cntProcenta", "Hotovo %");

    auto* progress = new ccntprubeh(in);
    progress->v_caption(text("KVU37"));
    progress->v_message1("Průběh řídí pole Hotovo.");
    percent->Cspinner1->setRange(0, 100);
    percent->Cspinner1->setValue(60);
    // Carries the number over to the progress panel: 60 sets the bar to 60 and clears the second
    // message, while 100 also brings the closing message.
    percent->Cspinner1->onChange = [percent, progress] {
        const int done = percent->Cspinner1->value().number().toInt();
        progress->v_proc(done);
        progress->v_message2(done == 100 ? "Zpracování skončilo." : "");
    };
    // Run once by hand, since 60 was set before the handler existed; otherwise the panel would not
    // show it until the first change.
    percent->Cspinner1->onChange();

    auto* link = new chyperlink(in, "lblOdkaz", "Složka uživatele");
    link->lcwww = context().userFolder();
    auto* state = new cimgstavy(in);
    state->setPicture("applys.bmp");
    state->setFixedSize(32, 32);
    auto* fileName = new ccmdobecny(in, "cmdSoubor", "open.bmp", "KVU50");
    fileName->onClick = [this] {
        // An empty pointer means that there is no dialog to show, and then nothing is noted. The
        // dialog lives to the end of this block, so lcFile can still be read after showModal has
        // returned.
        if (const auto dialog = createForm<find_file>(context(), "seznam.txt", this, "txt")) {
            dialog->showModal();
            note("lcFile = " + dialog->lcFile);
        }
    };
    auto* barCode = new ccmdobecny(in, "cmdCarKod", "edititem.bmp", "KVU10007");
    barCode->onClick = [this] { runForm<cclose>(context()); };

    auto* column = new QVBoxLayout(in);
    column->addLayout(sideBySide({name, unit, percent}));
    column->addWidget(progress);
    column->addLayout(sideBySide({fileName, barCode, link, new cimage(in, {}, "prints.bmp"), state}));
    column->addWidget(checkMenu(in));
    column->addStretch();
}

void ControlGallery::fillGrid(QWidget& page, SortingGrid& grid) {
    // The tag is one of those made in Load, or empty for a column without an order of its own, as
    // with quantity and unit.
    const auto add = [&grid](const QString& caption, const QString& field, const QString& tag, int width) {
        SortingColumn& column = grid.addColumn(caption, field, width);
        column.lcOrder = tag;
        return &column;
    };
    // Columns that the grid class brings along go first, so that the numbering starts with the
    // part number in both grids.
    grid.setColumnCount(0);
    grid.setRecordSource("vsklad");
    grid.lncolfix = 1;
    add("Číslo dílu", "vsklad.sjkpov", "cislo", 150)->movable = false;
    add("Název", "vsklad.snazev", "nazev", 300);
    add("Množství", "vsklad.skusy", "", 90);
    add("MJ", "vsklad.sjedno", "", 60);
    add("Cena", "vsklad.sprocena", "cena", 110)->header.alignment = Qt::AlignRight | Qt::AlignVCenter;
    new cntordermark(&page);
    (new QVBoxLayout(&page))->addWidget(&grid);
}

// The three texts go into one arg call, which fills the places in a single pass, so a "%2" typed
// into a field stays as it is. simplified() folds line breaks and runs of blanks, which lets the
// text of a multi-line box fit the label.
void ControlGallery::objlostfocus(const ValueChange& change) {
    note(QString("objlostfocus %1: %2 → %3")
             .arg(change.control.widget().objectName(),
                  displayText(change.lcOldValue, {}, context().formats()),
                  displayText(change.value, {}, context().formats()))
             .simplified());
}

// Returns false because the record stays in vsklad; the call is merely noted. recsave does the
// same.
bool ControlGallery::recdelete() {
    note("recdelete");
    return false;
}

bool ControlGallery::recsave(bool, QWidget*) {
    note("recsave");
    return false;
}

// Lays an edit box over the heading of the grid's current column. One box serves both grids: it is
// made and started at the first call, then given the grid, place and text anew each time. The grid
// must have a current column, as the pointer is used without a test.
void ControlGallery::renamecolumn(SortingGrid& grid) {
    if (!renameBox_) {
        renameBox_ = new ctxtrencolumn(this, grid);
        renameBox_->start();
    }
    const SortingColumn& column = *grid.loAktColumn();
    renameBox_->loGrid = &grid;
    // headerRect counts from the grid's corner but the box is a child of the form, so the grid's
    // place in the form is added: a heading at 150, 0 in a grid at 12, 40 puts the box at 162, 40.
    renameBox_->setGeometry(column.headerRect().translated(grid.mapTo(this, QPoint())));
    renameBox_->setValue(column.header.caption.trimmed());
    renameBox_->show();
    renameBox_->setFocus();
}

// Second half of the renaming, to be called only after renamecolumn has made the box. It asks for
// the current column again, so that must still be the one the box was opened over.
void ControlGallery::renamecolumn1(SortingGrid& grid) {
    grid.loAktColumn()->header.caption = renameBox_->value().text();
    grid.refresh();
}

// The text is cut for the label's width at this moment; widening the window later does not bring
// the rest back.
void ControlGallery::note(const QString& event) {
    lastEvent_->setText(
        fontMetrics().elidedText("Poslední událost: " + event, Qt::ElideRight, lastEvent_->width()));
}

}  // namespace dms
