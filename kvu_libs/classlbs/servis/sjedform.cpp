/*
 * Lets a code list be edited in the grid itself, which takes the place of the page frame. Changes
 * wait in the cursor's buffer until recsave() commits them or recrevert() drops them, and
 * recordsave() lets the user choose between the two. Init() hands the grid and the buttons to the
 * base form, and the methods that change the table call followCurrentRow() afterwards.
 */
#include "kvu_libs/classlbs/servis/sjedform.h"

#include <QBoxLayout>

namespace dms {
namespace {

/// The grid whose rows are confirmed with Enter or a double click.
class CodeListGrid : public cjgrid {
public:
    explicit CodeListGrid(sjedform& form) : cjgrid(&form, "Cjgrid"), form_(form) {}

protected:
    bool KeyPress(const QKeyEvent& key) override {
        if (!isEnterKey(key))
            return cjgrid::KeyPress(key);
        confirmRow();
        return true;
    }
    void CellDblClick(GridColumn&) override { confirmRow(); }

private:
    void confirmRow() {
        // isHidden() tells whether the button itself was hidden, as createMembers() does, and not
        // whether it can be seen on the screen. Edit is clicked in code although Init() hides it.
        if (!form_.Ccmdok->isHidden())
            form_.Ccmdok->Click();
        else if (source() && !source()->atEnd())
            form_.Ccmgedits->ccmdEdit->Click();
    }

    sjedform& form_;
};

}  // namespace

sjedform::sjedform(Context& caller, const QString& name, Session session)
    : scprgfform(caller, name, session) {
    setWindowTitle({});
}

void sjedform::createMembers() {
    scprgfform::createMembers();
    Ccmdok->hide();
    Cpageframe1->setTabsVisible(false);
    Cpageframe1->hide();
    Cjgrid = new CodeListGrid(*this);
    body->insertWidget(0, Cjgrid, 1);
    Ccmgedits->ccmdSave->onClick = [this] { recsave(true); };
    Ccmgedits->ccmdRevert->onClick = [this] { recrevert(true); };
}

bool sjedform::Init() {
    toGrid = Cjgrid;
    grdload(toGrid);
    Ccmgtools->ccmdProp->hide();
    Ccmgtools->ccmdProp->setEnabled(false);
    Ccmgedits->ccmdEdit->hide();
    loFiltrCmb = Ccmgtools->ccmdFilter;
    grdnastav();
    Cmgnavigation->ofocus = toGrid;
    if (toGrid->columnCount() > 0)
        toGrid->setorder(toGrid->column(1));
    toGrid->show();
    toGrid->refresh();
    toSave = Ccmgedits->ccmdSave;
    toRevert = Ccmgedits->ccmdRevert;
    grdafterrowcolchange();
    return true;
}

bool sjedform::recsave(bool llAll, QWidget*) {
    // When the commit fails, Save and Revert stay enabled, so the user can try again or give the
    // changes up.
    if (!commitRows(llAll))
        return false;
    enableSaveAndRevert(false);
    followCurrentRow();
    return true;
}

void sjedform::recrevert(bool llAll) {
    Cursor& table = currentTable();
    const RecordNumber current = table.recordNumber();
    table.revert(llAll ? Rows::All : Rows::Current);
    // The row that a deletion brings back is current again, as it was before it was deleted.
    const auto shown = [&] {
        return !table.atEnd() && !table.isDeleted() && (!table.filter() || table.filter()(table));
    };
    // Tries the row deleted last, then the one that was current before the revert, and then
    // settles for the last row. Either of the first two may be gone or hidden by the filter.
    if (!(deletedRow_ && table.goTo(deletedRow_) && shown()) && !(table.goTo(current) && shown()))
        table.last();
    deletedRow_ = 0;
    enableSaveAndRevert(false);
    followCurrentRow();
}

void sjedform::recnew() {
    currentTable().insert();
    followCurrentRow();
    if (mainGrid().columnCount() > 0)
        mainGrid().focusColumn(mainGrid().column(1));
}

bool sjedform::recdelete() {
    Cursor& table = currentTable();
    // The order matters: no question is asked without a row, and nothing is removed without
    // consent.
    if (table.atEnd() || !confirms(text("106451"), text("10656")) || !guarded([&] { table.remove(); }))
        return false;
    // Must be read before next() leaves the row.
    deletedRow_ = table.recordNumber();
    table.next();
    // The deletion waits in the buffer like any other change, so it can be saved or reverted from the bar.
    enableSaveAndRevert(true);
    followCurrentRow();
    return true;
}

bool sjedform::recordsave() {
    if (!changerecord())
        return true;
    // A no drops the changes and still returns true, so the caller's action goes on; only a failed
    // save gives false.
    if (confirms(text("106449") + '\n' + text("106450"), text("10656")))
        return recsave(true);
    recrevert(true);
    return true;
}

bool sjedform::changerecord(const QString& lcAlias) {
    // Without an alias the selected table is tested, and when none is selected the answer is
    // false.
    const Cursor* table = lcAlias.isEmpty() ? session().selected() : &session().cursor(lcAlias);
    return table && !table->changedRows().empty();
}

void sjedform::grdsave() {
    LayoutProperties position;
    addPositionProperties(position, *this);
    layoutFile().save(position.rows());
}

void sjedform::grdafterrowcolchange() {
    const Cursor* table = session().selected();
    const bool onRow = table && !table->atEnd();
    Ccmgedits->ccmdEdit->setEnabled(onRow);
    Ccmgedits->ccmdDelete->setEnabled(onRow);
}

}  // namespace dms
