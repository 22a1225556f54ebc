/*
 * Builds the frame of a parameter dialog: an empty `body` layout that takes the spare height,
 * above a row with the confirming and cancelling buttons.
 */
#include "kvu_libs/classlbs/ccontrols/csparam.h"

#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"

namespace dms {

void csparam::createMembers() {
    setWindowTitle(text("KVU40"));
    Ccmdok1 = new ccmdok(this, "Ccmdok1");
    Ccmdstorno1 = new ccmdstorno(this, "Ccmdstorno1");
    setCancelButton(Ccmdstorno1);

    body = new QVBoxLayout;
    auto* all = new QVBoxLayout(this);
    all->addLayout(body, 1);
    all->addLayout(rowOfButtons({Ccmdok1, Ccmdstorno1}));
}

}  // namespace dms
