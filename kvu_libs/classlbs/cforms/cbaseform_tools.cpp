// Where the base form meets the tools that have windows of their own: calculator, column search and export.
#include "kvu_libs/classlbs/cforms/cbaseform.h"

namespace dms {

void cbaseform::createTools() {
    if (context().variables.addCalculator)
        context().variables.addCalculator(*this);
}

void cbaseform::searchColumn(SortingColumn&) {
    throw Error(kOperationFailed, "Hledání ve sloupci není k dispozici.");
}

void cbaseform::grdexportdata(SortingGrid&) {
    throw Error(kOperationFailed, "Export seznamu není k dispozici.");
}

}  // namespace dms
