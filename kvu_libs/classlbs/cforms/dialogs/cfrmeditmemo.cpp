/*
 * Edits a text field in an edit box and writes it back through its binding only on Save. Init()
 * loads the text, and a change or key press enables Save. Both buttons merely hide the form, so
 * its members can still be read afterwards.
 */
#include "kvu_libs/classlbs/cforms/dialogs/cfrmeditmemo.h"

#include <QBoxLayout>

#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"

namespace dms {

cfrmeditmemo::cfrmeditmemo(Context& context, QWidget* caller, const QString& controlSource,
                           const QString& caption)
    : Form(context, "cfrmeditmemo"), lcControlSource(controlSource), caller_(caller) {
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
}

void cfrmeditmemo::createMembers() {
    auto* frame = new cshape10c(this, "Cshape10c1");
    Editmemo = new EditBox(frame, "Editmemo");
    (new QVBoxLayout(frame))->addWidget(Editmemo);
    Ccmdsave = new ccmdsave(this, "Ccmdsave");
    Ccmdsave->setEnabled(false);
    Ccmdsave->onClick = [this] { save(); };
    Ccmdstorno = new ccmdstorno(this);
    Ccmdstorno->setText(text("KVU59"));
    // Writes nothing and leaves `lnReturn` at 0.
    Ccmdstorno->onClick = [this] { hide(); };

    Editmemo->onChange = [this] { Ccmdsave->setEnabled(true); };
    Editmemo->onKeyPress = [this](const QKeyEvent&) {
        Ccmdsave->setEnabled(true);
        return false;
    };

    auto* all = new QVBoxLayout(this);
    all->addWidget(frame, 1);
    all->addLayout(rowOfButtons({Ccmdsave, Ccmdstorno}));
    resize(480, 320);
}

bool cfrmeditmemo::Init() {
    Editmemo->setValue(Binding(lcControlSource).read(context()));
    Editmemo->setFocus();
    centreOver(*this, caller_);
    return true;
}

void cfrmeditmemo::save() {
    // Comes before the other two steps: if the write throws, `lnReturn` stays 0 and the form stays
    // open.
    Binding(lcControlSource).write(context(), Editmemo->value());
    lnReturn = 1;
    hide();
}

}  // namespace dms
