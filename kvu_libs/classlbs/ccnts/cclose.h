#pragma once

#include "kvu_libs/classlbs/ccontrols/data_controls.h"

namespace dms {

/// Edits or clears the bar code of the stock card on which the host's view `vsklad` stands. The write goes
/// into the view's buffer; with an empty box nothing is written.
class cclose : public Form {
public:
    explicit cclose(Context& context) : Form(context, "cclose") {}

protected:
    void createMembers() override;
    bool Init() override;

private:
    QWidget* makeCardFrame();
    QWidget* makeCodeFrame();
    QLayout* makeButtons();
    void finish(const QString& code);

    ctextbox* txtScarkod_ = nullptr;
};

}  // namespace dms
