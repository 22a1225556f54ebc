#pragma once

#include <QTableView>
#include <memory>
#include <vector>

#include "platform/widgets/control.h"
#include "platform/widgets/grid/grid_column.h"

namespace dms {

class CellEditor;
class GridHeader;
class GridModel;

/// The rows of a cursor, in its order and under its filter. The grid's current row is the cursor's: the user
/// moves the cursor by moving in the grid, and refresh() follows the cursor. It keeps record numbers only,
/// and reads values for the rows on screen. Getting the focus selects its cursor's work area.
///
/// Typing, Enter, F2 or a double click starts editing a cell. Enter ends that, and Esc brings back the value
/// from before; no key reaches the grid's KeyPress meanwhile. Tab goes to the row's next cell that can be
/// changed.
class Grid : public QTableView, public Control {
public:
    explicit Grid(QWidget* parent, const QString& name = {});
    ~Grid() override;

    /// The cursor's alias; empty shows no rows. The columns stay as they are.
    const QString& recordSource() const { return recordSource_; }
    void setRecordSource(const QString& alias);
    /// Null while no cursor of that alias is open.
    Cursor* source() const;

    /// A width of 0 fits the field and the caption.
    GridColumn& addColumn(const QString& caption = {}, const QString& controlSource = {}, int width = 0);
    /// Adds or removes columns at the end.
    void setColumnCount(int count);
    void removeColumn(GridColumn& column);
    int columnCount() const { return static_cast<int>(columns_.size()); }
    /// In the order of making, from 1.
    GridColumn& column(int number) const;
    /// In the order on the screen, hidden ones included.
    std::vector<GridColumn*> columnsInOrder() const;
    /// The first whose controlSource is that text, in any letter case; or null.
    GridColumn* columnBoundTo(const QString& controlSource) const;

    /// The column of the current cell, which is tracked also while whole rows are selected.
    GridColumn* activeColumn() const;
    /// Makes the column's cell current and gives the grid the focus.
    void focusColumn(GridColumn& column);

    /// False: whole rows are selected and no cell can be changed. True at first.
    bool allowCellSelection() const;
    void setAllowCellSelection(bool allow);
    /// Holds over the columns' own setting.
    bool readOnly = false;

    void setRowHeights(int pixels);
    int rowHeights() const;
    /// 0 hides the headers.
    void setHeaderHeight(int pixels);
    int headerHeight() const;
    /// This many leading columns stay in view when the grid scrolls sideways.
    void setLockedColumns(int count);
    int lockedColumns() const;

    /// The style of every cell of a row; what a column's own style sets holds over it.
    std::function<CellLook(const Row&)> rowStyle;

    /// Reads the list of rows again if the cursor's revision has changed, shows its current row, and
    /// repaints. While the cursor is past the end, no row is marked.
    void refresh() override;
    /// The record in the first row, or 0. It reads the list as refresh() does, which then need not.
    RecordNumber firstRecord();

    // For a form that needs a hook of one grid only. Each runs after the class's own hook.
    std::function<void()> onAfterRowColChange;
    std::function<void(GridColumn&)> onCellClick;
    std::function<void(GridColumn&)> onCellDblClick;
    /// A column was moved, resized, shown or hidden, or the grid was resized or scrolled sideways.
    std::function<void()> onColumnsShifted;

    QModelIndex indexAt(const QPoint& position) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QSize sizeHint() const override;

protected:
    /// A subclass with columns of its own class makes them here; it must add none in its base's constructor.
    virtual std::unique_ptr<GridColumn> makeColumn();

    /// The user has moved to another row or column, and the cursor stands on that row.
    virtual void AfterRowColChange() {}
    /// A click that did not drag the header.
    virtual void HeaderClick(GridColumn&) {}
    virtual void HeaderRightClick(GridColumn&) {}
    // The cell is current before any of these three runs.
    virtual void CellClick(GridColumn&) {}
    virtual void CellDblClick(GridColumn&) {}
    virtual void CellRightClick(GridColumn&) {}
    /// The user has changed the current cell, which held `valueOnEntry` when it was entered. The column's
    /// onChange follows.
    virtual void CellChange(GridColumn&, const Value& /*valueOnEntry*/) {}
    /// Enter has ended the typing in the current cell. KeyPress sees no key that is typed into a cell.
    virtual void CellEntered() {}
    /// The user has dragged the column to another place.
    virtual void ColumnMoved(GridColumn&) {}
    /// See onColumnsShifted.
    virtual void ColumnsShifted() {}

    void focusArrived() override;
    bool writeEntry() override;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class CellEditor;
    friend class GridColumn;
    friend class GridHeader;

    // Columns and painting: grid.cpp.
    void layOutColumns();
    void resizeSection(GridColumn& column, int pixels);
    /// True when a width has changed.
    bool stretchColumns();
    void noteShift();
    std::vector<GridColumn*> visibleColumns() const;
    void paintLockedColumns();

    // The current cell: grid_navigation.cpp.
    void followCursor();
    /// Reads the list if the cursor has changed since. Unless asked to, it does not while the form is
    /// starting, nor while the grid is out of sight.
    void updateList(bool unseenToo = false);
    void markCell(int row);
    void revealRow(int row);
    void revealColumn(const GridColumn& column);
    int rowsPerPage() const;
    /// The user's move. False when the cursor could not be put there.
    bool moveToCell(int row, GridColumn& column);
    bool moveByKey(const QKeyEvent& key);
    bool moveToEditableCell(bool forwards);
    GridColumn* columnOf(const QModelIndex& index) const;
    void runCellHook(void (Grid::*own)(GridColumn&), const std::function<void(GridColumn&)>& forms);

    // Changing cells: grid_editing.cpp.
    bool isEditable(const GridColumn& column) const;
    bool editByKey(QKeyEvent& key);
    bool workControlByKey(const QKeyEvent& key, GridColumn& column);
    void toggleCell();
    void pressCell();
    void chooseOption(int option);
    void openEditor();
    void closeEditor();
    bool isEditingCell() const;
    void placeEditor();
    Value readCell() const;
    void writeCell(const Value& value);
    void announceChange();

    QString recordSource_;
    std::vector<std::unique_ptr<GridColumn>> columns_;
    GridModel* rows_;
    GridHeader* header_;
    CellEditor* editor_ = nullptr;
    GridColumn* activeColumn_ = nullptr;
    RecordNumber markedRecord_ = 0;
    std::optional<Value> valueOnEntry_;  ///< noted at the current cell's first change
    bool clickPending_ = false;          ///< the left button went down on the current cell
    bool allowCellSelection_ = true;
    bool marking_ = false;
    bool sizingSections_ = false;
    bool shifting_ = false;
};

}  // namespace dms
