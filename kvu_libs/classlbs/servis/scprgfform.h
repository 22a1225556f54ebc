#pragma once

#include "kvu_libs/classlbs/cforms/cpgfform.h"

namespace dms {

/// A list-and-detail form with the tools bar and the edit bar. Moving, Find, Properties, Filter, New and
/// closing first ask about unsaved changes, and go no further when their save fails; only closing does.
/// A subclass sets `toGrid`, `toSave`, `toRevert` and `loFiltrCmb` in its Init.
class scprgfform : public cpgfform {
public:
    using cpgfform::cpgfform;

    /// Shows the detail page, with the focus in its first field.
    void recedit() override;

    ccmgtools* Ccmgtools = nullptr;
    ccmgedits* Ccmgedits = nullptr;

protected:
    void createMembers() override;
    void Destroy() override;

    /// Whether the navigation buttons are among those that ask.
    virtual bool asksBeforeMoving() const { return true; }

private:
    void askBefore(Button& button);
};

}  // namespace dms
