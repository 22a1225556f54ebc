/*
 * Builds one row of a batch change and wires its controls, so that what the user does there
 * reaches the holding form. The constructor makes a panel for each design in table order and
 * connects its handlers; Init() fills the lists later, since that needs the tables. The handlers
 * change the panel first and then report through zjisti_help(), and a changed price list or mode 1
 * also goes to refr_cmbCenik(). A form that is no BatchChangeHost gets none of these calls, and
 * the row still works.
 */
#include "servisw/forms/batch_change/cntaction_akce.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>

#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "platform/widgets/appearance.h"
#include "servisw/forms/batch_change/editor_picks.h"

namespace dms {
namespace {

constexpr int kFieldsInView = 9;
constexpr int kFieldCharacters = 22;
// Ends at x = -80, so it is clipped away left of the row. It is moved rather than hidden because a
// hidden widget cannot hold the focus.
constexpr QRect kHiddenButton{-100, 0, 20, 20};
constexpr QPoint kOutOfSight{0, -1000};

}  // namespace

cntaction_akce::cntaction_akce(QWidget* parent, const QString& name)
    : ccontainer(parent, name),
      lblPoradi(new clabelbold(this, "lblPoradi", context().text("1061250"))),
      cmbPole(new ccombobox(this, "cmbPole")),
      cmdSet_(new ccmdobecny(this, "cmdSet")) {
    cmbPole->setMaxVisibleItems(kFieldsInView);
    cmbPole->setStyleSheet("combobox-popup: 0");  // the style's own list ignores that limit
    cmbPole->setMinimumContentsLength(kFieldCharacters);
    cmbPole->setToolTip(context().text("10631994"));
    // cmbChange() comes first, so zjisti_help() finds the row as the form has left it for the new
    // field.
    cmbPole->onChange = [this] {
        if (auto* host = formAs<BatchChangeHost>())
            host->cmbChange();
        tellForm();
    };
    cmdSet_->setGeometry(kHiddenButton);
    cmdSet_->setFocusPolicy(Qt::ClickFocus);

    auto* cells = new QGridLayout(this);
    cells->setVerticalSpacing(2);
    cells->addWidget(lblPoradi, 1, 0);
    cells->addWidget(new clabel(this, "lblPole", context().text("10610014")), 0, 1);
    cells->addWidget(cmbPole, 1, 1);
    cells->setColumnStretch(2, 1);
    for (const EditorDesign& design : editorDesigns()) {
        // Editor n must land at index n - 1, where editor() looks for it. The reference is to the
        // panel and not to the vector's element, so the handlers keep a valid one while the vector
        // grows.
        BatchEditor& added = *editors_.emplace_back(new BatchEditor(this, design));
        if (design.isUsable(context()))
            cells->addWidget(&added, 0, 2, 2, 1);
        else
            added.move(kOutOfSight);
        added.setVisible(design.number == 1);
        listenTo(added);
    }
}

void cntaction_akce::cmbzpusob_intch(BatchEditor& editor) {
    editor.showMode(cmbPole->currentText());
    if (editor.mode() == kFromPriceList)
        tellOfPriceList();
    tellForm();
}

void cntaction_akce::Init() {
    // Without the register of price lists the other editors still work.
    std::vector<PriceListOffer> priceLists;
    // The list is assigned only after the whole register has been read, so a failure leaves it
    // empty, not half filled.
    form().guarded([&] { priceLists = readPriceLists(context()); });
    for (BatchEditor* each : editors_) {
        if (each->cmbZpusob)
            each->def_cmb(priceLists);
    }
    fillValueLists();
    LostFocus();
}

void cntaction_akce::GotFocus() {
    const auto* holder = formAs<cbaseform>();
    setBackColor(*this, holder ? holder->hn_tm : kDarkColour);
    tellForm();
}

void cntaction_akce::LostFocus() {
    const auto* holder = formAs<GridHost>();
    setBackColor(*this, holder ? holder->hn_sv : kLightColour);
}

/// The editor panels and the labels pass their clicks on to here.
void cntaction_akce::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return ccontainer::mousePressEvent(event);
    runHook([this] {
        // The clicked row is recorded before zjisti_help(), so the form can already rely on
        // `akt_cnt` there.
        if (auto* host = formAs<BatchChangeHost>())
            host->akt_cnt = lnPoradi;
        tellForm();
        cmdSet_->setFocus();
    });
}

// Lists and flags report through `onChange`, but the boxes and the coefficient through
// `onLostFocus`, so the form does not hear of half-typed entries. Each design has just some of the
// controls, hence the null checks.
void cntaction_akce::listenTo(BatchEditor& editor) {
    const auto tell = [this] { tellForm(); };
    for (DataControl* each :
         std::initializer_list<DataControl*>{editor.cmbValue, editor.chkValue, editor.cmbVychozi}) {
        if (each)
            each->onChange = tell;
    }
    for (PickedValueBox* box : editor.boxes)
        box->onLostFocus = tell;
    if (editor.txtSkoef)
        editor.txtSkoef->onLostFocus = tell;
    if (editor.cmbZpusob)
        editor.cmbZpusob->onChange = [this, &editor] {
            // Applies to editors with both modes and boxes: mode 2 shows the boxes, mode 1 takes
            // them away.
            if (!editor.boxes.empty()) {
                editor.showBoxes(editor.mode() == kEnteredCode);
                tellForm();
            }
            cmbzpusob_intch(editor);
        };
    if (editor.cmbCenik)
        editor.cmbCenik->onChange = [this] {
            tellForm();
            tellOfPriceList();
        };
    if (editor.cmdPick)
        editor.cmdPick->onClick = [this, &editor] {
            if (pickInto(editor))
                tellForm();
        };
}

// Collects the fields of all value lists first, so that the stock cards are read once and not once
// for each editor.
void cntaction_akce::fillValueLists() {
    QStringList fields;
    for (const BatchEditor* each : editors_) {
        if (each->cmbValue)
            fields << each->design.field;
    }
    const QMap<QString, QStringList> values = valuesInUse(context(), fields);
    for (const BatchEditor* each : editors_) {
        if (!each->cmbValue)
            continue;
        std::vector<Choice> lines;
        for (const QString& value : values[each->design.field])
            lines.push_back({value});
        // valuesInUse() puts a line of blanks as wide as the field in front, so front() exists
        // even for an empty table: 14 blanks limit the entry to 14 characters. It has to be
        // measured before the lines are moved away.
        const int fieldWidth = static_cast<int>(lines.front().text.size());
        each->cmbValue->setChoices(std::move(lines));
        each->cmbValue->setCurrentIndex(-1);  // the line of blanks would leave no room to type
        each->cmbValue->lineEdit()->setMaxLength(fieldWidth);
    }
}

void cntaction_akce::tellForm() {
    if (auto* host = formAs<BatchChangeHost>())
        host->zjisti_help(*this);
}

void cntaction_akce::tellOfPriceList() {
    if (auto* host = formAs<BatchChangeHost>())
        host->refr_cmbCenik();
}

}  // namespace dms
