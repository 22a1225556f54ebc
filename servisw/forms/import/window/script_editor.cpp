/*
 * Shows the script text stored with the current source in an editor without line wrapping and
 * writes it back as the window closes. The box is filled once, when the controls are made; on
 * closing, its text is compared with the stored one, so closing without an edit writes nothing.
 */
#include "servisw/forms/import/window/script_editor.h"

#include <QBoxLayout>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "platform/widgets/appearance.h"

namespace dms {

void ImportScriptEditor::createMembers() {
    setWindowTitle(text("KVU431") + " – " + sources_.table().text("zdr_popis"));
    edtSkript = new EditBox(this, "edtSkript");
    edtSkript->setFont(suiteFont("Courier New", 10));
    edtSkript->setLineWrapMode(QPlainTextEdit::NoWrap);
    edtSkript->setValue(sources_.table().value("zdr_scrm"));

    auto* closeButton = new ccmdobecny(this, "cmdStorno", "close", "KVU59");
    closeButton->onClick = [this] { close(); };
    setCancelButton(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edtSkript);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
    resize(720, 440);
}

bool ImportScriptEditor::QueryUnload() {
    if (const Value script = edtSkript->value(); script != sources_.table().value("zdr_scrm"))
        sources_.update({{"zdr_scrm", script}});
    return true;
}

}  // namespace dms
