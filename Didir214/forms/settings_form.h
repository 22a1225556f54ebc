#pragma once

#include "Didir214/module/settings.h"
#include "platform/widgets/form.h"

namespace dms {

/// Settings: the three switches of the module. Only its "Návrat" button stores them.
class frmNastaveni214 : public Form {
public:
    frmNastaveni214(Context& context, InspectionSettings& settings)
        : Form(context, "frmnastaveni"), settings_(settings) {}

protected:
    void createMembers() override;
    bool KeyPress(const QKeyEvent& key) override;

private:
    InspectionSettings& settings_;
};

}  // namespace dms
