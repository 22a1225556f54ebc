#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/cgrid.h"
#include "servisw/forms/import/kinds.h"

namespace dms {

/// The loaded rows. A click in the first column, or the Delete key, strikes a row out of the import.
class ImportedRowsGrid : public cgrid {
public:
    explicit ImportedRowsGrid(QWidget* parent) : cgrid(parent, "Cgrid") {}

    /// Shows the kind's import cursor, one column for each field.
    void bind(const ImportKind& kind);
    /// After a load: goes to the first row and fits the columns to their values.
    void showFromTop();

protected:
    bool KeyPress(const QKeyEvent& key) override;
    void CellClick(GridColumn& column) override;

private:
    void addDeleteMark();
    void strikeOutCurrentRow();
};

}  // namespace dms
