/*
 * Asks for a file name in a text box, with a button that opens the desktop's save dialog to fill
 * it. `lcFile` carries the proposal in and the result out: `Init` copies it into the box, and both
 * closing buttons set it through `finish`. That only hides the form, so the members can still be
 * read afterwards.
 */
#include "kvu_libs/classlbs/ccontrols/find_file.h"

#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"

namespace dms {

find_file::find_file(Context& context, const QString& proposed, QWidget* caller, const QString& extension)
    : Form(context, "find_file"), lcFile(proposed), lcExtension(extension), caller_(caller) {}

void find_file::createMembers() {
    setWindowTitle(text("KVU50"));
    // With these hints the title bar shows a caption but no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* frame = new cshape10c(this, "Cshape10c1");
    Clabel1 = new clabel(frame, "Clabel1", text("KVU51"));
    txtFile = new ctextbox(frame, "txtFile");
    txtFile->setWidthInCharacters(50);
    Clabel1->setBuddy(txtFile);
    cmdFind = new ccmdok(frame, "cmdFind");
    cmdFind->setText({});
    cmdFind->setPicture("open.bmp");
    cmdFind->onClick = [this] { browse(); };
    setDefaultButton(cmdFind);
    auto* nameRow = new QHBoxLayout(frame);
    nameRow->addWidget(Clabel1);
    nameRow->addWidget(txtFile, 1);
    nameRow->addWidget(cmdFind);

    Ccmdok = new ccmdok(this);
    Ccmdok->onClick = [this] { finish(txtFile->value().text()); };
    Ccmdstorno = new ccmdstorno(this);
    Ccmdstorno->onClick = [this] { finish({}); };
    setCancelButton(Ccmdstorno);

    body = new QVBoxLayout(this);
    body->addWidget(frame);
    body->addLayout(rowOfButtons({Ccmdok, Ccmdstorno}));
}

bool find_file::Init() {
    txtFile->setValue(lcFile);
    // The size has to be settled before centring, which is calculated from it.
    adjustSize();
    centreOver(*this, caller_);
    return true;
}

void find_file::browse() {
    // The extension "txt" gives "txt (*.txt)"; an empty one gives an empty filter.
    const QString filter = lcExtension.isEmpty() ? QString() : QString("%1 (*.%1)").arg(lcExtension);
    const auto chosen = context().desktop.chooseFileToSave(
        {.title = windowTitle(), .start = txtFile->value().text(), .filter = filter});
    // When nothing was chosen, an empty name replaces what the box held.
    txtFile->setValue(chosen.value_or(QString()));
}

void find_file::finish(const QString& result) {
    lcFile = result;
    hide();
}

}  // namespace dms
