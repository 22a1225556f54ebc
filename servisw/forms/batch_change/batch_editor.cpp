/*
 * Builds one editor of the batch change from its design and shows the controls that suit the
 * chosen mode. The constructor makes just the controls that the design asks for, and place()
 * records the label of each so that both can be shown or hidden together. def_cmb() puts the
 * editor into its starting state, and showMode() then follows the mode and the field being
 * changed. mode() and basePrice() read the choices back.
 */
#include "servisw/forms/batch_change/batch_editor.h"

#include <QGridLayout>

namespace dms {
namespace {

using Kind = EditorDesign::Kind;

// The cells of an editor. The price list lies over whatever stands behind the mode.
constexpr int kLabelRow = 0;
constexpr int kControlRow = 1;
constexpr int kModeColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kFreeColumn = 4;

// How txtSkoef presents itself in one of the modes that take a number.
struct NumberOfMode {
    int preset;
    const char* labelKey;
    const char* tipKey;
};
/// From kTimesCoefficient on.
constexpr NumberOfMode kNumbers[] = {
    {1, "10610013", "10610057"}, {0, "10610059", "10610058"}, {0, "1062009", "10610060"}};

void followRight(ControlMarks& box, int item) {
    box.llOption = true;
    box.lnpp_pos = item;
}

}  // namespace

BatchEditor::BatchEditor(QWidget* parent, const EditorDesign& design)
    : ccontainer(parent, QString("cnt%1").arg(design.number)), design(design), cells_(new QGridLayout(this)) {
    cells_->setContentsMargins({});
    cells_->setVerticalSpacing(2);
    cells_->setRowMinimumHeight(kLabelRow, fontMetrics().height());
    // The empty last column takes up the spare width, so the controls stay together on the left.
    cells_->setColumnStretch(kFreeColumn, 1);

    if (design.modes != ModeSet::None)
        makeModeList();
    if (design.priceList)
        makePriceListChooser();
    // Each kind except Price takes its controls from design.members, which must then have at least
    // one entry.
    if (design.kind == Kind::Text)
        makeValueList(design.members.front());
    else if (design.kind == Kind::Flag)
        makeFlag(design.members.front());
    else if (design.kind == Kind::Boxes)
        makeBoxes();
    else if (design.kind == Kind::Price)
        makePriceControls();
}

int BatchEditor::mode() const {
    // The list's values are mode numbers written as text by makeModeList(). An editor without the
    // list gives 0.
    return cmbZpusob ? cmbZpusob->value().text().toInt() : 0;
}

std::optional<BasePrice> BatchEditor::basePrice() const {
    const auto chosen =
        std::ranges::find(basePrices_, cmbVychozi ? cmbVychozi->currentText() : QString(), &BasePrice::text);
    // The lines are matched by their shown text. basePrices_ is filled along with the price
    // controls, so an editor of another kind finds nothing here.
    return chosen == basePrices_.end() ? std::nullopt : std::optional(*chosen);
}

// For editors with a mode list, since cmbZpusob is used without a test. The other controls may be
// missing.
void BatchEditor::def_cmb(const std::vector<PriceListOffer>& priceLists) {
    if (!cmbZpusob->choices().empty())
        cmbZpusob->setValue(cmbZpusob->choices().front().value);
    showControl(txtSkoef, false);
    showControl(cmbVychozi, false);
    showBoxes(false);
    if (!cmbCenik)
        return;

    std::vector<Choice> lines;
    for (const auto& [popis, soubor] : priceLists)
        lines.push_back({popis, soubor});
    cmbCenik->setChoices(std::move(lines));
    cmbCenik->setValue(defaultPriceList(context().warehouse()));
    // A single price list leaves nothing to choose, so showMode() keeps the chooser hidden
    // although its value is set.
    cmbCenik->llShow = priceLists.size() > 1;
    labels_[cmbCenik]->hide();
}

void BatchEditor::showMode(const QString& changedField) {
    const int chosen = mode();
    // These two modes start from a base price, so they show cmbVychozi besides the number; an
    // entered price needs the number alone.
    const bool calculated = chosen == kTimesCoefficient || chosen == kPlusAmount;
    showControl(cmbCenik, chosen == kFromPriceList && cmbCenik && cmbCenik->llShow);
    showBoxes(chosen == kEnteredCode);
    showControl(txtSkoef, calculated || chosen == kEnteredPrice);
    showControl(cmbVychozi, calculated);
    // Each call puts the preset back, so a number typed earlier is lost.
    if (txtSkoef && (calculated || chosen == kEnteredPrice))
        presetNumber(chosen);
    // An amount is added to the changed price itself, also when that is none of the base prices.
    if (cmbVychozi && calculated && (chosen == kPlusAmount || cmbVychozi->findText(changedField) >= 0))
        cmbVychozi->setValue(changedField);
}

void BatchEditor::makeModeList() {
    cmbZpusob = new ccombobox(this, "cmbZpusob");
    cmbZpusob->setToolTip(context().text("10610009"));
    std::vector<Choice> lines;
    // Which modes are offered depends on the design and on the make of the current warehouse.
    for (const auto& [number, textKey] : modesOf(design.modes, context().warehouse().znacka_id))
        lines.push_back({context().text(textKey), QString::number(number)});
    cmbZpusob->setChoices(std::move(lines));
    place(*cmbZpusob, kModeColumn, "lblZpusob", context().text("10610011"));
}

void BatchEditor::makeValueList(const EditorDesign::Member& member) {
    cmbValue = new ccombobox(this, member.name);
    cmbValue->setEditable(true);
    cmbValue->setCompleter(nullptr);  // it would turn a new value into an old one that begins alike
    cmbValue->setMinimumContentsLength(member.characters);
    // With this policy the width follows the member's character count, however long the listed
    // values are.
    cmbValue->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    place(*cmbValue, kValueColumn, member.labelName, member.caption.in(context()));
}

void BatchEditor::makeFlag(const EditorDesign::Member& member) {
    // Flags for the importer's system may have a caption of their own; otherwise the member's
    // caption is used.
    const auto ofMake = design.usable == EditorDesign::Usable::ForImporterSystem
                            ? importerFlagCaption(context())
                            : std::nullopt;
    chkValue = new ccheckbox(this, member.name, ofMake.value_or(member.caption.in(context())));
    // Added without place(), because a check box carries its own caption. It has no entry in
    // labels_, so it must not be passed to showControl().
    cells_->addWidget(chkValue, kControlRow, kValueColumn);
}

void BatchEditor::makeBoxes() {
    const PickedFrom list = design.pick.list;
    // Moves on with each box, so that the pick button ends up behind the last one.
    int column = kValueColumn;
    for (const EditorDesign::Member& member : design.members) {
        auto* box = boxes.emplace_back(new PickedValueBox(this, member.name));
        followRight(*box, member.rightsItem);
        box->setWidthInCharacters(member.characters);
        box->setEnabled(list != PickedFrom::Accounts);  // only its pick fills an account
        // Suppliers and manufacturers are entered as numbers, hence the 0 to start with and a
        // picture of nine digits.
        if (list == PickedFrom::Suppliers || list == PickedFrom::Manufacturers) {
            box->setValue(0);
            box->setPicture("999999999");
        }
        place(*box, column++, member.labelName, member.caption.in(context()));
    }
    cmdPick = new ccmdvyber(this, design.pick.button);
    cmdPick->setFixedHeight(boxes.front()->sizeHint().height());
    cmdPick->setToolTip(design.pick.tip.in(context()));
    cells_->addWidget(cmdPick, kControlRow, column);
}

void BatchEditor::makePriceControls() {
    txtSkoef = new ctextbox(this, "txtSkoef");
    followRight(*txtSkoef, EditorDesign::kPricesRight);
    txtSkoef->setValue(0);
    txtSkoef->setPicture("9999999.9999");
    // The label is a first setting; presetNumber() changes it with the mode.
    place(*txtSkoef, kValueColumn, "lblSkoef", context().text("10610013"));

    cmbVychozi = new ccombobox(this, "cmbVychozi");
    cmbVychozi->setToolTip(context().text("10610010"));
    // Kept as a member because basePrice() looks the chosen line up in it again.
    basePrices_ = basePrices(context());
    std::vector<Choice> lines;
    for (const BasePrice& price : basePrices_)
        lines.push_back({price.text});
    cmbVychozi->setChoices(std::move(lines));
    place(*cmbVychozi, kValueColumn + 1, "lblVychozi", context().text("10610012"));
}

void BatchEditor::makePriceListChooser() {
    cmbCenik = new PriceListChooser(this, "cmbCenik");
    cmbCenik->setToolTip("Výber ceníku");
    // Shares its cell with txtSkoef or the first box. showMode() shows at most one of them, as
    // each belongs to different modes.
    place(*cmbCenik, kValueColumn, "lblCenik", "Ceník");
}

void BatchEditor::place(QWidget& control, int column, const QString& labelName, const QString& caption) {
    // This entry is how showControl() finds the label of a control.
    cells_->addWidget(labels_[&control] = new clabel(this, labelName, caption), kLabelRow, column);
    cells_->addWidget(&control, kControlRow, column);
}

void BatchEditor::showControl(QWidget* control, bool shown) {
    // Lets callers pass controls that this design did not make.
    if (!control)
        return;
    control->setVisible(shown);
    labels_[control]->setVisible(shown);
}

void BatchEditor::showBoxes(bool shown) {
    for (PickedValueBox* box : boxes)
        showControl(box, shown);
    // The button has no label, so it cannot go through showControl().
    if (cmdPick)
        cmdPick->setVisible(shown);
}

void BatchEditor::presetNumber(int mode) {
    // The modes that come here must be numbered without gaps from kTimesCoefficient, in the order
    // of kNumbers. kTimesCoefficient itself gives index 0 and so the preset 1, a coefficient that
    // leaves the price as it is.
    const NumberOfMode& number = kNumbers[mode - kTimesCoefficient];
    txtSkoef->setValue(number.preset);
    txtSkoef->setToolTip(context().text(number.tipKey));
    labels_[txtSkoef]->setText(context().text(number.labelKey));
}

}  // namespace dms
