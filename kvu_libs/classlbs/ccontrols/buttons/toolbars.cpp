/*
 * Builds rows of buttons that pass their clicks on to the form. relayButton() ties a button to one
 * call of an interface, RecordActions or ListActions, and add() gives it the number by which
 * showButtons() later picks and orders the row. Captioned bars derive from the plain ones and
 * append twins, text buttons that click their original. Whatever changes the row must end with
 * tabFromLeftToRight(), since the tab order follows the layout.
 */
#include "kvu_libs/classlbs/ccontrols/buttons/toolbars.h"

#include <QHBoxLayout>

namespace dms {
namespace {

constexpr int kEdge = 5;
constexpr int kGap = 2;

/// A picture button whose click calls the form, when that has the interface.
template <class Actions, class Kind = BarButton>
Kind* relayButton(ButtonBar* bar, const QString& name, const QString& picture, const QString& tipKey,
                  void (*action)(Actions&)) {
    // The button is made without a caption; the captioned bars set one afterwards.
    auto* button = new Kind(bar, name, picture, {});
    button->setTip(tipKey);
    button->onClick = [bar, action] {
        // The form is asked at each click, so a bar also works on a form that lacks the interface:
        // its buttons then do nothing.
        if (auto* actions = bar->formAs<Actions>())
            action(*actions);
    };
    return button;
}

void setCaption(BarButton& button, const QString& key) {
    button.setText(button.context().text(key));
}

}  // namespace

ButtonBar::ButtonBar(QWidget* parent, const QString& name)
    : Container(parent, name), row_(new QHBoxLayout(this)) {
    row_->setContentsMargins(kEdge, kEdge, kEdge + kGap, kEdge);
    row_->setSpacing(kGap);
    // Keeps the bar exactly as large as its visible contents, so it shrinks and grows as buttons
    // are hidden and shown.
    row_->setSizeConstraint(QLayout::SetFixedSize);
}

// Number 0 marks a button that showButtons() cannot pick.
void ButtonBar::add(BarButton* button, int number) {
    button->ButtNum = number;
    row_->addWidget(button);
    buttons_.push_back(button);
    tabFromLeftToRight();
}

void ButtonBar::addTwin(BarButton& original, const QString& captionKey) {
    // The first letter is exchanged for an x: the twin of ccmdNew is named xcmdNew.
    auto* twin = new BarButton(this, 'x' + original.objectName().mid(1), {}, captionKey);
    twin->onClick = [&original] {
        // The twin does not follow its original's state on screen, so the state is checked here:
        // with the original disabled or hidden, the click has no effect.
        if (original.isEnabled() && !original.isHidden())
            original.Click();
    };
    add(twin, 0);
}

void ButtonBar::showButtons(const std::vector<int>& numbers) {
    // An empty list hides the whole bar and leaves the row as it was.
    setVisible(!numbers.empty());
    if (numbers.empty())
        return;

    // takeAt() hands over the layout item, which has to be deleted; the button inside belongs to
    // the bar and survives.
    while (const QLayoutItem* item = row_->takeAt(0))
        delete item;
    int place = 0;
    // A gap is as wide as the widest numbered button, so twins and spare buttons do not stretch
    // it.
    for (const BarButton* button : buttons_) {
        if (button->ButtNum != 0)
            place = std::max(place, button->sizeHint().width());
    }
    std::vector<BarButton*> rest = buttons_;
    for (const int number : numbers) {
        const auto found = std::ranges::find(rest, number, &BarButton::ButtNum);
        // Zero is tested apart because find() would match a twin. Unknown and repeated numbers
        // leave a gap as well: {kNew, 0, kSave, kNew} gives New, gap, Save, gap, as New is taken
        // from `rest` at its first use.
        if (number == 0 || found == rest.end()) {
            row_->addSpacing(place);
            continue;
        }
        row_->addWidget(*found);
        (*found)->show();
        rest.erase(found);
    }
    // These stay in the row, so that one which a form shows later has a place.
    for (BarButton* button : rest) {
        button->hide();
        row_->addWidget(button);
    }
    // Applies the new layout at once instead of at the next event.
    row_->activate();
    tabFromLeftToRight();
}

void ButtonBar::tabFromLeftToRight() {
    QWidget* previous = nullptr;
    for (int place = 0; place < row_->count(); ++place) {
        QWidget* button = row_->itemAt(place)->widget();
        // Gaps have no widget. Hidden buttons are chained too, so they have their place in the tab
        // order when shown later.
        if (!button)
            continue;
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
}

ccmgedits5::ccmgedits5(QWidget* parent, const QString& name) : ButtonBar(parent, name) {
    // As a plain function pointer it has a fixed parameter type, from which the generic lambdas
    // below get the type of `form`.
    const auto button = relayButton<RecordActions>;
    ccmdNew = button(this, "ccmdNew", "recnew.bmp", "KVU20", [](auto& form) { form.recnew(); });
    ccmdSave = button(this, "ccmdSave", "saves.bmp", "KVU21", [](auto& form) { form.recsave(); });
    ccmdRevert = button(this, "ccmdRevert", "recrever.bmp", "KVU22", [](auto& form) { form.recrevert(); });
    ccmdDelete = button(this, "ccmdDelete", "recdele.bmp", "KVU23", [](auto& form) { form.recdelete(); });
    ccmdEdit = button(this, "ccmdEdit", "recedit.bmp", "KVU24", [](auto& form) { form.recedit(); });
    add(ccmdNew, kNew);
    add(ccmdSave, kSave);
    add(ccmdRevert, kRevert);
    add(ccmdDelete, kDelete);
    add(ccmdEdit, kEdit);
}

ccmgedits::ccmgedits(QWidget* parent, const QString& name) : ccmgedits5(parent, name) {
    setCaption(*ccmdNew, "KVU25");
    setCaption(*ccmdSave, "KVU11");
    setCaption(*ccmdRevert, "KVU10");
    setCaption(*ccmdDelete, "KVU5");
    setCaption(*ccmdEdit, "KVU27");
    // The twins come after all five originals, so they stand to the right of them.
    addTwin(*ccmdNew, "KVU25");
    addTwin(*ccmdSave, "KVU26");
    addTwin(*ccmdRevert, "KVU10");
    addTwin(*ccmdDelete, "KVU5");
    addTwin(*ccmdEdit, "KVU27");
}

ccmgtools4::ccmgtools4(QWidget* parent, const QString& name) : ButtonBar(parent, name) {
    const auto button = relayButton<ListActions>;
    ccmdPrint = button(this, "ccmdPrint", "prints.bmp", "KVU28", [](auto& form) { form.grdprint(); });
    ccmdFind = button(this, "ccmdFind", "recfind.bmp", "KVU29", [](auto& form) { form.grdfind(); });
    ccmdProp = button(this, "ccmdProp", "tools.bmp", "KVU30", [](auto& form) { form.grdproperties(); });
    ccmdFilter = relayButton<ListActions, FilterButton>(this, "ccmdFilter", "filters.bmp", "KVU31",
                                                        [](auto& form) { form.grdfilter(); });
    add(ccmdPrint, kPrint);
    add(ccmdFind, kFind);
    add(ccmdProp, kProperties);
    add(ccmdFilter, kFilter);
    // Stays hidden until showButtons() or the form shows it; until then its twin in ccmgtools does
    // nothing either.
    ccmdPrint->hide();
}

ccmgtools::ccmgtools(QWidget* parent, const QString& name) : ccmgtools4(parent, name) {
    setCaption(*ccmdPrint, "KVU15");
    setCaption(*ccmdFind, "KVU341");
    setCaption(*ccmdProp, "KVU342");
    setCaption(*ccmdFilter, "KVU34");
    addTwin(*ccmdPrint, "KVU15");
    addTwin(*ccmdFind, "KVU32");
    addTwin(*ccmdProp, "KVU33");
    addTwin(*ccmdFilter, "KVU34");

    // Has neither picture, caption nor action; a form that shows it must supply them.
    ccmdStat = new BarButton(this, "ccmdStat", {}, {});
    auto* spare = new BarButton(this, "ccmdSpare", {}, {});
    add(ccmdStat, kStat);
    add(spare, 0);
    ccmdStat->hide();
    spare->hide();
}

}  // namespace dms
