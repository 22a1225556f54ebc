/*
 * Adds a two-page frame and a navigation group to the base form, and can cut the main grid down to
 * its first `lncolumncount` columns.
 */
#include "kvu_libs/classlbs/cforms/cpgfform.h"

#include <QBoxLayout>

namespace dms {

void cpgfform::createMembers() {
    cbaseform::createMembers();
    Cpageframe1 = new cpageframe(this, "Cpageframe1");
    Cpageframe1->setPageCaption(1, text("KVU49"));
    Cpageframe1->setPageCaption(2, text("KVU27"));
    body->addWidget(Cpageframe1, 1);
    Cmgnavigation = new cmgnavigation(this);
    buttonRow->insertWidget(0, Cmgnavigation);
}

void cpgfform::grdnastav() {
    // A count of zero or less removes nothing.
    if (lncolumncount <= 0)
        return;
    for (SortingColumn* column : mainGrid().columns()) {
        if (column->columnID > lncolumncount)
            mainGrid().removeColumn(*column);
    }
}

}  // namespace dms
