/*
 * Adds a tools bar and an edit bar to the base form, and wraps the actions of buttons that may
 * leave the current record, so that recordsave() runs first and can stop them. Destroy() calls it
 * too, but can only report a failure.
 */
#include "kvu_libs/classlbs/servis/scprgfform.h"

namespace dms {

void scprgfform::createMembers() {
    cpgfform::createMembers();
    Ccmdstorno->setText(text("10639"));

    Ccmgtools = new ccmgtools(this);
    Ccmgtools->showButtons({ccmgtools::kFind, ccmgtools::kFilter, ccmgtools::kProperties});
    addBar(Ccmgtools);
    Ccmgedits = new ccmgedits(this);
    Ccmgedits->showButtons(
        {ccmgedits::kNew, ccmgedits::kEdit, ccmgedits::kDelete, ccmgedits::kSave, ccmgedits::kRevert});
    Ccmgedits->ccmdSave->setEnabled(false);
    Ccmgedits->ccmdRevert->setEnabled(false);
    addBar(Ccmgedits);

    // Must follow the setting of onClick: the wrapper keeps the action that it finds, and a later
    // assignment would drop the question.
    askBefore(*Ccmgtools->ccmdFind);
    askBefore(*Ccmgtools->ccmdProp);
    askBefore(*Ccmgtools->ccmdFilter);
    askBefore(*Ccmgedits->ccmdNew);
    if (asksBeforeMoving()) {
        for (BarButton* move : Cmgnavigation->buttons())
            askBefore(*move);
    }
}

void scprgfform::recedit() {
    // The page must be active first, as isVisible() is false for widgets on a hidden page.
    Cpageframe1->setActivePage(2);
    for (QWidget* member : Cpageframe1->page(2).findChildren<QWidget*>()) {
        const auto* field = dynamic_cast<DataControl*>(member);
        if (field && !field->readOnly() && member->isEnabled() && member->isVisible())
            return member->setFocus();
    }
}

void scprgfform::askBefore(Button& button) {
    button.onClick = [this, action = button.onClick] {
        if (recordsave())
            action();
    };
}

void scprgfform::Destroy() {
    // Trouble with the layout must not cost the user the question.
    guarded([this] { cpgfform::Destroy(); });
    if (!recordsave())
        context().desktop.show(
            {"Změny se nepodařilo uložit. Okno se zavře bez nich.", text("KVU54"), Icon::Warning});
}

}  // namespace dms
