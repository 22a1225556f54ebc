/*
 * Sets up the 20-column grid and ties its sorting, Enter key and cell changes to the form. Enter
 * looks in the panel `cntNew` for a control with the active column's control source and moves the
 * focus there.
 */
#include "kvu_libs/classlbs/ccontrols/grids/cjgrid.h"

#include "platform/values/text.h"

namespace dms {
namespace {

/// The control of the form's edit panel that is bound as the column is; null for none.
DataControl* fieldOf(const GridColumn& column) {
    const QWidget* panel = findMember(column.grid().form(), "cntNew");
    // An unbound column is turned away here because its empty source could otherwise match an
    // unbound control of the panel.
    if (!panel || column.controlSource.isEmpty())
        return nullptr;
    for (Control* member : controlsIn(*panel)) {
        auto* field = dynamic_cast<DataControl*>(member);
        if (field && sameName(field->controlSource().source(), column.controlSource))
            return field;
    }
    return nullptr;
}

}  // namespace

cjgrid::cjgrid(QWidget* parent, const QString& name) : SortingGrid(parent, name) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    addBlankColumns(kColumns, context().text("KVU38"));
}

void cjgrid::Init() {
    SortingGrid::Init();
    if (const auto* host = formAs<GridHost>()) {
        for (SortingColumn* each : columns())
            each->header.backColor = host->hn_sv;
    }
}

void cjgrid::setorder(SortingColumn& column) {
    if (canSort())
        SortingGrid::setorder(column);
}

bool cjgrid::enterPressed() {
    DataControl* field = activeColumn() ? fieldOf(*activeColumn()) : nullptr;
    // A missing active column, panel or matching control all lead here, and the focus stays where
    // it is.
    if (!field)
        return false;
    field->refresh();  // the cell may have just been changed
    field->widget().setFocus();
    return true;
}

void cjgrid::CellChange(GridColumn& column, const Value& valueOnEntry) {
    // The column goes along with the grid so that the form can tell which cell changed.
    reportChange({*this, column.value(), valueOnEntry, &column});
}

}  // namespace dms
