#pragma once

#include "platform/widgets/grid/grid.h"

namespace dms {

/// Operating fluids: beside each order number that the catalogue prescribes, the workshop enters the one that
/// it uses. It works on the open table `ProhlObjCis214` and offers no undo.
class frmNaplne214 : public Form {
public:
    explicit frmNaplne214(Context& context) : Form(context, "FRMNAPLNE") {}

protected:
    void createMembers() override;
    bool Init() override;
    void Destroy() override;

private:
    /// Sets up the grid, and then its columns.
    void grd_nastav_vlastnosti();
    void grd_nastav_sloupce();
    /// 1 binds the grid to the fluids, in the order of their prescribed numbers; any other value unbinds it.
    void grd_nastav_zdroj(int tiAkce = 1);
    void writeCell();

    Grid* grdNaplne_ = nullptr;
};

}  // namespace dms
