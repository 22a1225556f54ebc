// The grid's current cell: how it follows the cursor, and how the user moves it.

#include <optional>

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "platform/widgets/busy_cursor.h"
#include "platform/widgets/grid/cell_editor.h"
#include "platform/widgets/grid/grid.h"
#include "platform/widgets/grid/grid_header.h"
#include "platform/widgets/grid/grid_model.h"

namespace dms {
namespace {

/// A read of a list this long takes a noticeable moment, and the pointer says so.
constexpr int kRowsOfALongRead = 100'000;

}  // namespace

// Brings the list, the marked record and the current cell into line with the cursor. Code that
// moves the cursor or writes to it calls this afterwards.
void Grid::followCursor() {
    const Cursor* cursor = source();
    const RecordNumber record = cursor ? cursor->recordNumber() : 0;
    viewport()->update();
    // While the same cell can still be edited, only the editor is refreshed and the list is not
    // read again. If the record has changed or the cell may no longer be edited, the editor closes
    // and the grid follows as usual.
    if (isEditingCell()) {
        // The row keeps its place while it is typed into, whatever that does to its key.
        if (record == markedRecord_ && activeColumn_ && isEditable(*activeColumn_))
            return editor_->refresh();
        closeEditor();
    }

    // Noted before the list is read, because removing rows can change the current index. It also
    // serves as the likely row in the search.
    const int rowBefore = currentIndex().row();
    updateList();
    const int row = rows_->rowOf(record, rowBefore);
    const bool otherRecord = std::exchange(markedRecord_, record) != record;
    // The old value belongs to one record's cell and must not be announced for another.
    if (otherRecord)
        valueOnEntry_.reset();
    markCell(row);
    // Scrolls only if the record or its row has changed, so a mere refresh leaves the view where
    // the user has scrolled it.
    if (otherRecord || row != rowBefore)
        revealRow(row);
}

void Grid::updateList(bool unseenToo) {
    if (rows_->isCurrent(source()))
        return;
    // Each read is a pass over the table. A starting form sets its order and filter and ends with a refresh,
    // and a grid on a page out of sight reads when the page comes into view.
    if (!unseenToo && (!form().isRunning() || !isVisibleTo(window())))
        return;
    // Removing rows can make Qt choose another current cell, which currentChanged would otherwise
    // take for a move by the user.
    const QScopedValueRollback own(marking_, true);
    const Cursor* cursor = source();
    std::optional<BusyCursor> busy;
    if (cursor && cursor->recordCount() >= kRowsOfALongRead)
        busy.emplace();
    rows_->readList(cursor);
}

RecordNumber Grid::firstRecord() {
    // Reads the list even for a form that is still starting or a grid out of sight, since the
    // answer is needed now.
    updateList(true);
    return rows_->rowCount() > 0 ? rows_->recordAt(0) : 0;
}

void Grid::markCell(int row) {
    const QScopedValueRollback own(marking_, true);
    const GridColumn* active = activeColumn();
    // A row of -1 gives an invalid index, so the grid has no current cell when the record is not
    // in the list. NoUpdate leaves Qt's selection alone.
    selectionModel()->setCurrentIndex(rows_->index(row, active ? active->number() - 1 : -1),
                                      QItemSelectionModel::NoUpdate);
    viewport()->update();
}

// While the active column is hidden, the first visible one stands in, but activeColumn_ itself is
// kept. The two can therefore differ, and null means that no column is visible.
GridColumn* Grid::activeColumn() const {
    if (activeColumn_ && activeColumn_->isVisible())
        return activeColumn_;
    const std::vector<GridColumn*> visible = visibleColumns();
    return visible.empty() ? nullptr : visible.front();
}

// An entry that cannot be written keeps the focus where it is. The entry is written first, while
// activeColumn_ still names its column.
void Grid::focusColumn(GridColumn& column) {
    if (!writeEntry())
        return;
    if (std::exchange(activeColumn_, &column) != &column)
        valueOnEntry_.reset();
    if (form().isRunning())
        followCursor();
    revealColumn(column);
    setFocus();
}

// At least 1, so that paging moves on and the bounds in revealRow stay in order even when the
// viewport is lower than a row.
int Grid::rowsPerPage() const {
    return std::max(viewport()->height() / rowHeights(), 1);
}

void Grid::revealRow(int row) {
    if (row < 0 || !isVisible())
        return;
    // Brings the scroll bar's range up to date. Otherwise setValue would be cut off at the old
    // range after rows were added.
    updateGeometries();
    const int top = verticalScrollBar()->value();
    const int page = rowsPerPage();
    // The scroll bar counts rows. With 10 to a page and row 100 on top, row 105 moves nothing, row
    // 112 puts 103 on top, and row 300 counts as a jump and puts 295 on top.
    if (row < top - page || row >= top + 2 * page)
        verticalScrollBar()->setValue(row - page / 2);  // after a jump, show what lies around it
    else
        verticalScrollBar()->setValue(std::clamp(top, row - page + 1, row));
}

void Grid::revealColumn(const GridColumn& column) {
    const int section = column.number() - 1;
    if (!isVisible() || !column.isVisible() || header_->isLocked(section))
        return;
    updateGeometries();
    const int left = header_->sectionPosition(section);
    // The least scrolling that shows the column's right edge, but never so far that its left edge
    // goes under the locked columns. In a viewport of 300 with 50 locked, a column at 400 that is
    // 100 wide moves the offset from 0 to 200, and from 380 back to 350.
    const int showingItsEnd = std::max(header_->offset(), left + column.width() - viewport()->width());
    horizontalScrollBar()->setValue(std::min(showingItsEnd, left - header_->lockedWidth()));
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint) {
    if (const GridColumn* column = columnOf(index)) {
        revealRow(index.row());
        revealColumn(*column);
    }
}

GridColumn* Grid::columnOf(const QModelIndex& index) const {
    return index.isValid() && index.column() < columnCount() ? columns_[index.column()].get() : nullptr;
}

// Moves the cursor and the grid to the cell and runs the hooks of a move. True means that the grid
// still stands on this cell afterwards. On false the caller must not go on to work on the cell.
bool Grid::moveToCell(int row, GridColumn& column) {
    // The target is held as a record, because finishing an entry may read the list again and put
    // another record in this row.
    const RecordNumber record = rows_->recordAt(row);
    Cursor* cursor = source();
    if (!cursor)
        return false;
    // Worked out before anything changes, as the steps below make the two sides equal.
    const bool moves =
        record != markedRecord_ || record != cursor->recordNumber() || &column != activeColumn();
    // Finishing the entry can run hooks that change the grid's source, so the cursor is fetched
    // again.
    if (isEditingCell() && (!form().finishEntry() || !(cursor = source())))
        return false;

    context().session.select(recordSource_);
    if (cursor->recordNumber() != record)
        cursor->goTo(record);
    // Set before followCursor, which marks the cell in the active column.
    activeColumn_ = &column;
    followCursor();
    revealRow(currentIndex().row());
    // A second click on the current cell runs no hooks and keeps the value noted on entry.
    if (moves) {
        valueOnEntry_.reset();
        AfterRowColChange();
        runHook(onAfterRowColChange);
    }
    // The hooks may have released the form, removed the column or moved elsewhere.
    return !form().isReleased() && activeColumn_ == &column && markedRecord_ != 0;
}

// True means that the key is used up, also when the cell is already at the edge, so an arrow key
// does not go on to the parent widget.
bool Grid::moveByKey(const QKeyEvent& key) {
    const std::vector<GridColumn*> visible = visibleColumns();
    if (visible.empty() || (key.modifiers() & Qt::AltModifier))
        return false;
    const int lastPlace = static_cast<int>(visible.size()) - 1;
    const int lastRow = rows_->rowCount() - 1;
    const int placeBefore = static_cast<int>(std::ranges::find(visible, activeColumn()) - visible.begin());
    // Home and End go to the first and last row with Ctrl, or when single cells cannot be
    // selected, and otherwise to the first and last column.
    const bool toEdgeRow = !allowCellSelection_ || (key.modifiers() & Qt::ControlModifier);
    int place = placeBefore;
    int row = currentIndex().row();
    switch (key.key()) {
        case Qt::Key_Up:
            row = row < 0 ? lastRow : row - 1;  // from past the end
            break;
        // Without a current row this goes from -1 to 0, the first row.
        case Qt::Key_Down:
            ++row;
            break;
        case Qt::Key_PageUp:
            row -= rowsPerPage();
            break;
        case Qt::Key_PageDown:
            row += rowsPerPage();
            break;
        case Qt::Key_Left:
            --place;
            break;
        case Qt::Key_Right:
            ++place;
            break;
        case Qt::Key_Home:
            (toEdgeRow ? row : place) = 0;
            break;
        case Qt::Key_End:
            (toEdgeRow ? row : place) = toEdgeRow ? lastRow : lastPlace;
            break;
        default:
            return false;
    }
    // Steps past an edge end at the edge: with 20 rows, a page of 10 down from row 15 gives 25,
    // which becomes 19. An empty list is tested before its row is clamped, as the bounds would be
    // the wrong way round.
    GridColumn& column = *visible[std::clamp(place, 0, lastPlace)];
    if (lastRow >= 0 && moveToCell(std::clamp(row, 0, lastRow), column) && place != placeBefore)
        revealColumn(column);
    return true;
}

// Looks for the next editable cell in the current row only and does not wrap round. On false, Tab
// leaves the grid.
bool Grid::moveToEditableCell(bool forwards) {
    std::vector<GridColumn*> ahead = visibleColumns();
    if (ahead.empty() || !currentIndex().isValid())
        return false;
    if (!forwards)
        std::ranges::reverse(ahead);
    // activeColumn() is itself a visible column, so the search finds it and can start one behind
    // it. For the last column the range is empty.
    const auto next = std::find_if(std::ranges::find(ahead, activeColumn()) + 1, ahead.end(),
                                   [this](const GridColumn* each) { return isEditable(*each); });
    if (next == ahead.end())
        return false;
    if (moveToCell(currentIndex().row(), **next))
        revealColumn(**next);
    // True even if the move was refused, so that Tab does not leave the grid while an entry is
    // unfinished.
    return true;
}

void Grid::focusArrived() {
    valueOnEntry_.reset();
    if (source())
        context().session.select(recordSource_);
}

bool Grid::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<QKeyEvent&>(*event);
        // Tab is caught here because QWidget::event would use it to move the focus before
        // keyPressEvent saw it.
        if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
            !(key.modifiers() & Qt::ControlModifier)) {
            // Shift+Tab can arrive as Backtab or as Tab with Shift, and both go backwards.
            const bool forwards = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
            // Starts as true, so Tab stays in the grid if the hook does not run to its end.
            bool moved = true;
            runHook([&] { moved = moveToEditableCell(forwards); });
            if (moved)
                return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        viewport()->update();
    }
    return QTableView::event(event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
    bool used = true;
    runHook([&] {
        // Moving is tried before editing. A key that neither uses is ignored and goes on to the
        // parent, while Copy counts as used even when the cell has no text.
        if (!event->matches(QKeySequence::Copy))
            used = moveByKey(*event) || editByKey(*event);
        else if (const QString text = rows_->cell(currentIndex()).text.trimmed(); !text.isEmpty())
            context().desktop.setClipboard(text);
    });
    event->setAccepted(used);
}

void Grid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    clickPending_ = false;
    // The grid lacks the focus when an unfinished entry elsewhere has kept it.
    const QWidget* focused = window()->focusWidget();
    if (GridColumn* column = columnOf(index); column && (focused == this || focusPolicy() == Qt::NoFocus))
        runHook(
            [&] { clickPending_ = moveToCell(index.row(), *column) && event->button() == Qt::LeftButton; });
}

// Empty on purpose: QAbstractItemView would select cells or start a drag while a button is held.
void Grid::mouseMoveEvent(QMouseEvent*) {}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // The row is not compared: a row that was half in view has scrolled away from under the mouse.
    if (!std::exchange(clickPending_, false) || !activeColumn_ || columnOf(index) != activeColumn_)
        return;
    const QRect cell = visualRect(index);
    const int x = event->position().toPoint().x() - cell.left();
    // In a cell 120 wide with three options, x = 50 gives 50 * 3 / 120 + 1 = 2, and x = 119 gives
    // 3. It is worked out before the hooks, which may scroll the cell away.
    const int option = x * activeColumn_->optionCount / std::max(cell.width(), 1) + 1;
    // The first three calls test the column's kind and pass over a column of another kind.
    // CellClick comes after them, when the new value is already written.
    runHook([&] {
        toggleCell();
        chooseOption(option);
        pressCell();
        runCellHook(&Grid::CellClick, onCellClick);
    });
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press of a double click as this event, so it first has to do what a
    // press does.
    mousePressEvent(event);
    if (!clickPending_)
        return;
    runHook([this] {
        if (activeColumn_->kind == GridColumn::Kind::Check && isEditable(*activeColumn_))
            return;  // two quick clicks on a tick are two clicks
        // Keeps the release that follows from counting as another click. For an editable tick the
        // return above leaves it set, and that release changes the tick again.
        clickPending_ = false;
        openEditor();
        runCellHook(&Grid::CellDblClick, onCellDblClick);
    });
}

void Grid::contextMenuEvent(QContextMenuEvent* event) {
    // A menu asked for by key belongs to the current cell, wherever the mouse is.
    const QModelIndex index =
        event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    if (GridColumn* column = columnOf(index))
        runHook([&] {
            if (form().finishEntry() && moveToCell(index.row(), *column))
                CellRightClick(*column);
        });
}

// The grid's own hook runs first, then the form's function, and both get the column that is active
// at that moment.
void Grid::runCellHook(void (Grid::*own)(GridColumn&), const std::function<void(GridColumn&)>& forms) {
    // Each step may have removed the column or released the form.
    if (activeColumn_)
        runHook([&] { (this->*own)(*activeColumn_); });
    if (activeColumn_ && forms)
        runHook([&] { forms(*activeColumn_); });
}

void Grid::focusInEvent(QFocusEvent* event) {
    // QAbstractItemView would make the first row current.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void Grid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored, and the grid needs nothing then.
    if (event->spontaneous())
        return;
    // Makes up for the read that updateList puts off while the grid is out of sight. revealRow
    // below likewise does nothing until the grid is visible.
    if (!rows_->isCurrent(source()) && !form().isReleased())
        runHook([this] { followCursor(); });
    revealRow(currentIndex().row());
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Accessibility tools move through Qt's own interface.
    if (GridColumn* column = marking_ ? nullptr : columnOf(current))
        runHook([&] { moveToCell(current.row(), *column); });
}

}  // namespace dms
