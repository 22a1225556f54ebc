#pragma once

#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "platform/widgets/grid/grid.h"

namespace dms {

/// Rows that each carry a choice of 1, 2 or 3, without headers or lines and in the colour of the container.
/// The form sets the record source, binds the three columns, and hears of each choice in objlostfocus().
class grdoptsklpol : public Grid {
public:
    static constexpr int kLeadingColumn = 3;  ///< a short text in front
    static constexpr int kTextColumn = 1;
    static constexpr int kChoiceColumn = 2;
    static constexpr int kOptions = 3;
    static constexpr int kOptionWidth = 48;

    explicit grdoptsklpol(QWidget* parent, const QString& name = {});

protected:
    void Init() override;
    void CellChange(GridColumn& column, const Value& valueOnEntry) override;
};

/// That grid under the captions that it lacks: one over the texts, and one over each option.
class cntoptsklpol : public ccontainer {
public:
    explicit cntoptsklpol(QWidget* parent, const QString& name = {});

    cshape3d* Shape1;  ///< frames the captions
    clabel* Clabel1;
    clabel* Clabel2;
    clabel* Clabel3;
    clabel* Clabel4;
    grdoptsklpol* Grdoptsklpol1;
};

}  // namespace dms
