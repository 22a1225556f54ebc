#pragma once

#include "Didir214/forms/contents_form.h"

namespace dms {

/// The band below the pages of the contents form: the two price options and the totals, `cntCena`.
QLayout* createPricePanel(frmObsahProhlidky214& form);

}  // namespace dms
