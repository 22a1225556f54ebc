#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"

class QVBoxLayout;

namespace dms {

/// The base of parameter dialogs: room for a subclass's controls above OK and Storno. Whether it is modal is
/// up to the subclass's caller.
class csparam : public Form {
public:
    explicit csparam(Context& caller, const QString& name = "csparam", Session session = Session::Callers)
        : Form(caller, name, session) {}

    ccmdok* Ccmdok1 = nullptr;          ///< has no action of its own
    ccmdstorno* Ccmdstorno1 = nullptr;  ///< releases the form

protected:
    void createMembers() override;

    QVBoxLayout* body = nullptr;
};

}  // namespace dms
