#pragma once

#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "kvu_libs/classlbs/cforms/cmgnavigation.h"

namespace dms {

/// A form with a list page, a detail page and the navigation group. The pages have no layout yet.
class cpgfform : public cbaseform {
public:
    using cbaseform::cbaseform;

    /// Removes the designed columns of `toGrid` behind the first `lncolumncount`.
    void grdnastav();

    cpageframe* Cpageframe1 = nullptr;
    cmgnavigation* Cmgnavigation = nullptr;

protected:
    void createMembers() override;
};

}  // namespace dms
