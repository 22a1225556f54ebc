#pragma once

#include "checks/repair/repair_layout.h"
#include "checks/repair/seek_boxes.h"
#include "checks/stock/editable_view.h"
#include "checks/stock/rebuild.h"
#include "kvu_libs/classlbs/ccontrols/panels/progress_panel.h"
#include "kvu_libs/classlbs/servis/scprgfform.h"

namespace dms {

/// What the two forms for repairing a stock item share: a private session on the warehouse database, the item
/// list with its seek boxes on the first page, one list for each further page, editing, the layout file and
/// the repair button.
///
/// The form hides itself when the user leaves it. The caller reads `llRetval` and `lnReturn`, and drops it.
class StockRepairForm : public scprgfform {
public:
    /// The header check: compares the current item with the card and the batches of `poloz_id`, by default
    /// its own, and offers the repair button when they disagree.
    void prep_hlav(std::optional<qint64> poloz_id = {});
    /// Rebuilds the current item; see rebuildStockItem().
    void opr_pol();
    void refrfind() { seekBoxes_->refrfind(); }

    // Edits of a view wait there until Save. An item is changed at once, and never deleted.
    void recedit() override;
    bool recsave(bool llAll = false, QWidget* loObj = nullptr) override;
    void recrevert(bool llAll = false) override;
    bool recdelete() override;
    bool changerecord(const QString& lcAlias = {}) override;

    void grdafterrowcolchange() override;
    void grdsave() override { storedLayout().save(); }
    LayoutFile::Outcome grdload(SortingGrid* loGrid = nullptr, const QString& lcZdroj = {}) override;

    qint64 lnPoloz_id;      ///< the item to open at, 0 for the first; then the one whose lists are shown
    int lnReturn = 0;       ///< 1: the user asks for the next item
    bool llRetval = false;  ///< set by the close button
    bool llOk = false;      ///< the last header check found agreement

protected:
    StockRepairForm(Context& caller, const QString& name, qint64 poloz_id, RepairLayout::Style layoutStyle);

    bool Load() override;
    void createMembers() override;
    bool Init() override;
    void Resize() override;
    bool QueryUnload() override;
    void Unload() override;

    /// Puts a grid on the next page that has none. The first is the item list.
    SortingGrid& addList(const QString& alias, EditableView* view = nullptr);
    /// Gives a list's grid a column for each field.
    virtual void designColumns(SortingGrid& grid);
    /// `sklad`, on the row that is current in the item list.
    Cursor& item();
    virtual StockRules rules() { return stockRulesOf(context(), item()); }
    virtual void showBalance(const StockBalance&) {}
    /// What the close button leaves in `llRetval`.
    virtual bool resultOfClosing() = 0;
    /// Hides the form with these results, once the user has decided on unsaved edits.
    void leave(int returnCode, bool result);

    Cursor* errorList = nullptr;

private:
    struct List {
        SortingGrid* grid;
        EditableView* view;  ///< null: the grid shows a table
        int fieldColumns = 0;
        FilterList filters;  ///< while another list is current
    };

    RepairLayout storedLayout();
    QString databasePath() const;
    void openAtItem();
    void enterPage(int page);
    void makeCurrent(List& list);
    void showEditing(bool editing, const QString& buttons);
    void endEditing();
    void showProgress(double percent);

    RepairLayout::Style layoutStyle_;
    std::vector<List> lists_;
    List* current_ = nullptr;
    int page_ = 0;
    StockSeekBoxes* seekBoxes_ = nullptr;
    Button* cmdOprava_ = nullptr;
    ccntprubeh* progress_ = nullptr;  ///< shown while a long card is rebuilt
};

}  // namespace dms
