#include "kvu_libs/classlbs/ccalc/cfrmcalc.h"
#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "kvu_libs/classlbs/cforms/dialogs/find_export.h"
#include "kvu_libs/classlbs/csearcher/frmsearch.h"

// Where the base form meets the tools that have windows of their own: calculator, column search and export.
namespace dms {

void cbaseform::createTools() {
    addCalculatorTo(*this);
}

void cbaseform::searchColumn(SortingColumn& column) {
    cgrid_searcher::search_par(column, *this);
}

void cbaseform::grdexportdata(SortingGrid& loGrid) {
    runForm<find_export>(context(), this, loGrid);
}

}  // namespace dms
