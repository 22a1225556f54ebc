#pragma once

#include <chrono>

#include "kvu_libs/classlbs/ccontrols/grids/grid_protocol.h"
#include "kvu_libs/classlbs/ccontrols/protocol.h"
#include "platform/widgets/base/bgrid.h"

namespace dms {

/// A column of the library's grids.
class SortingColumn : public GridColumn, public ControlMarks {
public:
    enum SortState { kUnsorted = 0, kAscending = 1, kDescending = 2 };

    using GridColumn::GridColumn;

    SortState iorder = kUnsorted;  ///< its place in the cycle of header clicks
    QString lcOrder;               ///< the index tag that sorts by it; empty for none
    QString lcPopis;               ///< its description in the column chooser
    int columnID = 0;              ///< its number at its making, which stays when others are removed
    int lnPoradi = 0;              ///< its place in a form's own list of columns
    int lnOldColOrd = 0;           ///< its display position when the mouse last went down on its header
    bool llFindBox = false;        ///< it has a box in the find bar
    bool llProperties = true;      ///< false: a fixed column, which the column chooser leaves alone
    bool llVisible = false;        ///< for forms that save it with their layout
    bool llFormat = false;         ///< it carries a format chosen by the user
    // For a form's own listings: total, new page, subtotal.
    bool llSumary = false;
    bool llNextPage = false;
    bool llSubtotal = false;
};

/// What the library's grids share: sorting by a click on a header, search by typing, fixed leading columns,
/// the context menu on cells, and keeping the form, its find bar and the sort mark up to date. It starts
/// without columns and selects whole rows.
class SortingGrid : public bgrid, public ControlMarks {
public:
    /// The pause after which a typed character starts a new search text.
    static constexpr std::chrono::seconds kTypingPause{2};
    /// Of a column that nobody has sized.
    static constexpr int kDefaultWidth = 75;

    explicit SortingGrid(QWidget* parent, const QString& name = {});

    // As Grid's, with the columns' own class.
    SortingColumn& addColumn(const QString& caption = {}, const QString& controlSource = {}, int width = 0);
    SortingColumn& column(int number) const;
    SortingColumn* columnBoundTo(const QString& controlSource) const;
    /// In the order of their making.
    std::vector<SortingColumn*> columns() const;
    /// The column last focused or right-clicked, the first one before that; null without columns.
    SortingColumn* loAktColumn() const;

    /// The sort mark in the grid's container; null when there is none.
    SortMark* oOrderMark() const;

    /// What a click on the column's header does: ascending, descending, record order, and round again. The
    /// other columns' cycles start anew, and the current record stays current. A column without a tag only
    /// advances its own state.
    virtual void setorder(SortingColumn& column);
    /// Sorts ascending by the column, wherever its cycle stands.
    void sortAscending(SortingColumn& column);
    /// Sorts ascending by the tag: through the column that sorts by it, whose header then has the mark, or
    /// by the tag alone while no column does, as when the user has removed that column. Throws for a tag that
    /// the table lacks.
    void sortAscending(const QString& tag);

    /// One step of the search by typing: a letter or digit is added to `lcFindRet`, the column becomes the
    /// sort column, and the first key that begins with the text, or else the next one, becomes current. Any
    /// other key only restarts the pause. The grid never calls this by itself.
    virtual void grdfindret(QChar key, SortingColumn& column, bool upperCase = false);
    /// For `onKeyPress`: hands a key to grdfindret() with the current column. True when it was searched for.
    /// A column that has no tag, or that cannot sort by it, over a table without an order, has nothing to
    /// be sought in: its keys are left to the grid.
    bool searchByKey(const QKeyEvent& key, bool upperCase = false);

    int lncolfix = 0;            ///< no column can be dragged in front of this many leading ones
    bool llAllowCell = false;    ///< whether cells could be selected at the start
    int lnMaxFiltr = 0;          ///< filter conditions in force; the form keeps this
    RecordNumber tnFindRow = 0;  ///< where the form's column search started
    int tnFindCol = 0;           ///< the same, as a display position
    /// Clock::elapsed() at the last key of the search by typing.
    std::chrono::milliseconds lnSeconds{0};

    /// One row of the form's list of default columns.
    struct DefaultColumn {
        QString caption;
        QString description;
        QString controlSource;
        int width = 0;  ///< 0: the column keeps its width, or fits its contents
        QString picture;
        std::optional<bool> llFormat;
    };
    std::vector<DefaultColumn> taDefault;  ///< filled by the form's `grddefault`

protected:
    /// Adds columns with that caption and the default width.
    void addBlankColumns(int count, const QString& caption);
    /// Whether a click on a header can change the table's order.
    virtual bool canSort() const { return true; }
    /// The step of setorder() that sorts and moves the mark, without showing it.
    void advanceOrder(SortingColumn& column);
    /// Whether grdfindret() uses a character.
    virtual bool isSearchable(QChar key) const { return key.isLetterOrNumber(); }
    /// What a new search text starts with.
    virtual QString searchPrefix() const { return {}; }
    /// What Enter does in a cell; false leaves the key to the grid.
    virtual bool enterPressed() { return false; }
    /// Makes the column current, notes the value and runs the context menu.
    void showMenu(GridColumn& column, const Value& filterValue);

    std::unique_ptr<GridColumn> makeColumn() override;
    /// Notes `llAllowCell` and frames every caption with blanks.
    void Init() override;
    bool KeyPress(const QKeyEvent& key) override { return isEnterKey(key) && enterPressed(); }
    void CellEntered() override { enterPressed(); }
    void AfterRowColChange() override;
    void HeaderMouseDown(GridColumn& column) override;
    void HeaderClick(GridColumn& column) override;
    void CellRightClick(GridColumn& column) override;
    void ColumnMoved(GridColumn& column) override;
    void ColumnsShifted() override;

private:
    int columnsMade_ = 0;
};

}  // namespace dms
