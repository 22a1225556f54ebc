#pragma once

#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "platform/widgets/appearance.h"

namespace dms {

/// Has the form's Filter button count as on or off, without touching any filter.
inline void showFiltering(cbaseform& form, bool on) {
    form.loFiltrCmb->llStav = on;
    form.loFiltrCmb->setPicture(on ? "FILTER_DS.BMP" : "FILTERS.BMP");
    setBackColor(*form.loFiltrCmb, on ? form.hn_tm : QColor());
}

}  // namespace dms
