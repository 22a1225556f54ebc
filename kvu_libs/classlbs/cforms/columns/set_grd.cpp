/*
 * Lets the user move columns between a list of hidden ones and a list of shown ones, and pick the
 * fonts. The vectors `offered_` and `lstVyb` hold the state: each move changes them, then
 * showLists() refills both list boxes, so a row number in a box is also the index into its vector.
 * The font controls write straight into `fonts`. Nothing is applied to the grid here; the outcome
 * stays in the public members, with `lnReturn` telling how the dialog ended.
 */
#include "kvu_libs/classlbs/cforms/columns/set_grd.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "platform/widgets/controls/containers.h"
#include "platform/widgets/controls/spinner.h"

namespace dms {
namespace {

void showEntries(ListBox& list, const std::vector<ColumnEntry>& entries, int currentRow) {
    std::vector<Choice> choices;
    // The text falls back to the description when there is no caption. The value behind it is the
    // binding, by which the current row is selected below.
    for (const ColumnEntry& entry : entries)
        choices.push_back({entry.caption.isEmpty() ? entry.description : entry.caption, entry.controlSource});
    list.setChoices(std::move(choices));
    // Escaped because Qt shows a tooltip that looks like HTML as rich text.
    for (int row = 0; row < list.count(); ++row)
        list.item(row)->setToolTip(entries[row].description.toHtmlEscaped());
    // The row may lie past the end after a removal: taking row 2 out of 3 entries leaves rows 0
    // and 1, so row 1 is selected. A row of -1 becomes 0. An empty list has no valid range to
    // clamp to.
    if (!entries.empty())
        list.setValue(entries[std::clamp<int>(currentRow, 0, entries.size() - 1)].controlSource);
}

// `row` must be a valid index and the two vectors must differ; the moved entry lands at the end of
// `to`.
void carry(std::vector<ColumnEntry>& from, int row, std::vector<ColumnEntry>& to) {
    to.push_back(from[row]);
    from.erase(from.begin() + row);
}

}  // namespace

// `columns` is read here and not kept, so the dialog works on copies of the entries.
set_grd::set_grd(Context& context, ColumnSet& columns, bool offersDiscard)
    : Form(context, "set_grd"),
      lstVyb(columns.shown()),
      offered_(columns.others()),
      offersDiscard_(offersDiscard) {
    const SortingGrid& grid = columns.grid();
    fonts.rows = grid.font();
    // The header of column 1 stands for all headers. The grid's own font is used when that header
    // has none or the grid has no columns.
    fonts.header = grid.columnCount() > 0 ? grid.column(1).header.font.value_or(grid.font()) : grid.font();
}

void set_grd::createMembers() {
    setWindowTitle("Sloupce seznamu");
    auto* all = new QVBoxLayout(this);
    all->addLayout(makeLists(), 1);
    auto* fontRows = new QFormLayout;
    fontRows->addRow("Písmo záhlaví", makeFontRow("HFont", fonts.header));
    fontRows->addRow("Písmo řádků", makeFontRow("RFont", fonts.rows));
    all->addLayout(fontRows);
    if (offersDiscard_) {
        auto* discard = new CheckBox(this, "chkSmazAkx", "S výchozími sloupci zahodit i uložené nastavení");
        discard->onChange = [this, discard] { llSmazAkx = discard->isChecked(); };
        all->addWidget(discard);
    }
    all->addLayout(makeButtons());
    // Has to come last: enableButtons() finds the buttons by name, and Ccmdok is created by
    // makeButtons().
    showLists(0, 0);
}

// `name` is also the key by which enableButtons() finds the button again.
Button* set_grd::makeButton(const QString& name, const QString& caption, const QString& picture,
                            std::function<void()> action) {
    auto* button = new Button(this, name, caption);
    button->setPicture(picture);
    button->onClick = std::move(action);
    return button;
}

QLayout* set_grd::makeLists() {
    offeredList_ = new ListBox(this, "lstNab");
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(makeButton("cmdAdd", "Zobrazit", "next", [this] { chooseCurrent(); }));
    moves->addWidget(makeButton("cmdRemove", "Skrýt", "previous", [this] { dropCurrent(); }));
    moves->addSpacing(fontMetrics().height());
    moves->addWidget(makeButton("cmdUp", "Výše", "up", [this] { moveCurrent(-1); }));
    moves->addWidget(makeButton("cmdDown", "Níže", "down", [this] { moveCurrent(1); }));
    moves->addStretch();
    chosenList_ = new ListBox(this, "lstVyb");

    // Selecting another row changes whether Up and Down have anywhere to go.
    chosenList_->onChange = [this] { enableButtons(); };
    connect(offeredList_, &QListWidget::doubleClicked, this,
            [this] { guarded([this] { chooseCurrent(); }); });
    connect(chosenList_, &QListWidget::doubleClicked, this, [this] { guarded([this] { dropCurrent(); }); });

    auto* lists = new QGridLayout;
    lists->addWidget(new Label(this, {}, "Skryté sloupce"), 0, 0);
    lists->addWidget(new Label(this, {}, "Zobrazené sloupce"), 0, 2);
    lists->addWidget(offeredList_, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(chosenList_, 1, 2);
    return lists;
}

// The controls keep a reference to `font`, so it must live as long as they do; createMembers()
// passes members of the form.
QLayout* set_grd::makeFontRow(const QString& name, QFont& font) {
    QStringList families = QFontDatabase::families();
    // A font in use that is not installed is added in front, so that the list contains the current
    // family.
    if (!families.contains(font.family()))
        families.prepend(font.family());
    std::vector<Choice> choices;
    for (const QString& each : families)
        choices.push_back({each});

    auto* family = new ComboBox(this, "cmb" + name);
    family->setChoices(std::move(choices));
    family->setControlSource(
        {[&font] { return font.family(); }, [&font](const Value& value) { font.setFamily(value.text()); }});
    auto* size = new Spinner(this, "spn" + name);
    size->setRange(ColumnFonts::kLeastPoints, ColumnFonts::kMostPoints);
    size->setControlSource({[&font] { return font.pointSize(); },
                            [&font](const Value& value) { font.setPointSize(value.number().toInt()); }});

    auto* row = new QHBoxLayout;
    row->addWidget(family, 1);
    row->addWidget(size);
    row->addWidget(new CheckBox(
        this, "chk" + name + "Bold", "Tučné",
        {[&font] { return font.bold(); }, [&font](const Value& on) { font.setBold(!on.isEmpty()); }}));
    row->addWidget(new CheckBox(
        this, "chk" + name + "Italic", "Kurzíva",
        {[&font] { return font.italic(); }, [&font](const Value& on) { font.setItalic(!on.isEmpty()); }}));
    return row;
}

QLayout* set_grd::makeButtons() {
    Button* defaults =
        makeButton("cmdDefault", "Výchozí sloupce", "revert", [this] { finishWith(kDefaults); });
    auto* ok = new ccmdok(this);
    // Gets no handler here; `lnReturn` stays kCancelled unless finishWith() runs.
    auto* cancel = new ccmdstorno(this);
    ok->onClick = [this] { finishWith(kChosen); };
    setDefaultButton(ok);
    setCancelButton(cancel);
    QHBoxLayout* row = rowOfButtons({ok, cancel});
    row->insertWidget(0, defaults);
    return row;
}

void set_grd::chooseCurrent() {
    const int row = offeredList_->currentRow();
    if (row < 0)
        return;
    carry(offered_, row, lstVyb);
    // The hidden list keeps its row, which now holds the entry that followed. The shown list
    // selects its last row, where the moved entry is.
    showLists(row, lstVyb.size() - 1);
}

void set_grd::dropCurrent() {
    const int row = chosenList_->currentRow();
    if (row < 0)
        return;
    carry(lstVyb, row, offered_);
    // The mirror of chooseCurrent(): the hidden entry goes to the end of the offered list and is
    // selected there.
    showLists(offered_.size() - 1, row);
}

void set_grd::moveCurrent(int step) {
    const int row = chosenList_->currentRow();
    // Covers a missing selection, the first row going up and the last going down.
    if (row < 0 || row + step < 0 || row + step >= std::ssize(lstVyb))
        return;
    std::swap(lstVyb[row], lstVyb[row + step]);
    // The selection follows the entry, so repeated clicks carry it further.
    showLists(offeredList_->currentRow(), row + step);
}

void set_grd::showLists(int offeredRow, int chosenRow) {
    showEntries(*offeredList_, offered_, offeredRow);
    showEntries(*chosenList_, lstVyb, chosenRow);
    enableButtons();
}

void set_grd::enableButtons() {
    const int row = chosenList_->currentRow();
    // A test for an empty list is enough, since showEntries() selects a row whenever there is one.
    findMember(*this, "cmdAdd")->setEnabled(!offered_.empty());
    findMember(*this, "cmdRemove")->setEnabled(!lstVyb.empty());
    findMember(*this, "cmdUp")->setEnabled(row > 0);
    // With 3 entries, row 1 can go down (2 < 3) and row 2 cannot.
    findMember(*this, "cmdDown")->setEnabled(row >= 0 && row + 1 < std::ssize(lstVyb));
    // At least one column has to be shown for OK; the default columns can still be restored with
    // an empty list.
    findMember(*this, "Ccmdok")->setEnabled(!lstVyb.empty());
}

void set_grd::finishWith(Result result) {
    // Set before release(), so the result is in place when the form ends.
    lnReturn = result;
    release();
}

}  // namespace dms
