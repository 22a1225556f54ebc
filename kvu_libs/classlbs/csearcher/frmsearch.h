#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/csearcher/search_history.h"
#include "platform/widgets/base/bgrid.h"

namespace dms {

/// Finds a text, a number or a date in one column of a grid, and on further presses the next one. It stands
/// beside the column. Masked columns are not offered.
class frmsearch : public Form {
public:
    frmsearch(Context& caller, GridColumn& column);

protected:
    void createMembers() override;
    bool Init() override;
    void Destroy() override;

private:
    QWidget* createBoxes();
    QWidget* createOptions();
    void listColumns();
    void listHistory();
    void placeBesideColumn();
    void find();
    void startSearch();
    void continueSearch();
    void setContinuing(bool continuing);
    void complain(const QString& message, Icon icon);
    QString searchText() const;
    Cursor& table() const;

    GridColumn* loColumn_;  ///< the column that is searched
    Grid& grid_;
    SearchHistory history_;
    RowPredicate lcFor_;  ///< the search under way
    bool continuing_ = false;

    ccombobox* cmbFindText_ = nullptr;
    ccombobox* cmbColumns_ = nullptr;
    ccheckbox* chkMatchCase_ = nullptr;
    ccheckbox* chkWholeword_ = nullptr;
    ccheckbox* chkWraparound_ = nullptr;
    ccmdfind* Ccmdfind_ = nullptr;
};

/// The member through which a form starts the column search.
struct cgrid_searcher {
    /// Returns when the dialog is closed; the grid's table then stands on the row found. A masked column is
    /// refused with a message, as a search would give its values away.
    static void search_par(GridColumn& loColumn, Form& loForm);
};

}  // namespace dms
