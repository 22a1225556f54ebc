/*
 * Builds a dialog that shows a stock card and edits its bar code. createMembers() stacks the two
 * frames and the buttons, then Init() fills the code box from `vsklad`. OK and the delete button
 * both end in finish(), which writes the code and hides the form; cancel only hides it.
 */
#include "kvu_libs/classlbs/ccnts/cclose.h"

#include <QBoxLayout>
#include <QFormLayout>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"

namespace dms {

void cclose::createMembers() {
    setWindowTitle(text("KVU10006"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(makeCardFrame());
    column->addWidget(makeCodeFrame());
    column->addLayout(makeButtons());
}

QWidget* cclose::makeCardFrame() {
    auto* frame = new cshape10c(this, "Cshape10c1");
    auto* number = new ctextbox(frame, "txtSjkpov", "vsklad.sjkpov");
    auto* name = new ctextbox(frame, "txSnazev", "vsklad.snazev");
    // Both boxes are bound to the view but disabled, so the card's identity can be read here and
    // not changed.
    number->setEnabled(false);
    name->setEnabled(false);

    auto* rows = new QFormLayout(frame);
    rows->addRow(new clabelbold(frame, "Clabelbold1", text("KVU348")));
    rows->addRow(new clabel(frame, "Clabel1", text("KVU352")), number);
    rows->addRow(new clabel(frame, "Clabel2", text("KVU353")), name);
    return frame;
}

QWidget* cclose::makeCodeFrame() {
    auto* frame = new cshape10c(this, "Cshape10c2");
    txtScarkod_ = new ctextbox(frame, "txtScarkod");
    auto* column = new QVBoxLayout(frame);
    column->addWidget(new clabelbold(frame, "Clabelbold2", text("KVU10007")));
    column->addWidget(txtScarkod_);
    return frame;
}

QLayout* cclose::makeButtons() {
    auto* ok = new ccmdok(this);
    ok->onClick = [this] { finish(txtScarkod_->value().text()); };
    setDefaultButton(ok);
    auto* clear = new ccmddelete(this, "Ccmddelete");
    clear->onClick = [this] { finish(""); };
    auto* cancel = new ccmdstorno(this);
    // Replaces the action that ccmdstorno brings along, which would release the form instead of
    // hiding it.
    cancel->onClick = [this] { hide(); };
    setCancelButton(cancel);

    return rowOfButtons({ok, clear, cancel});
}

bool cclose::Init() {
    // The view must be open and stand on the wanted card before the form starts.
    const Cursor& card = session().cursor("vsklad");
    // A code that the field would cut could never be scanned again.
    txtScarkod_->setPicture(card.structure()["scarkod"].picture());
    txtScarkod_->setValue(card.text("scarkod"));
    adjustSize();
    centreOnScreen(*this);
    return true;
}

// The test looks at the box, not at `code`: the delete button passes an empty code, which is
// written only while the box still holds something.
void cclose::finish(const QString& code) {
    if (!txtScarkod_->value().isEmpty())
        session().cursor("vsklad").set("scarkod", code);
    hide();
}

}  // namespace dms
