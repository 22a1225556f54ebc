/*
 * Remembers where the user last pressed in the grid and which record was current at the last move.
 * PressWatcher filters the events of the grid and its two viewports, stores the position in the
 * form's coordinates, and then reports a press on a column header through HeaderMouseDown. It
 * never consumes an event, so the grid still handles each press itself.
 */
#include "platform/widgets/base/bgrid.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace dms {

/// Sees each press on the headers and cells before the grid does.
class bgrid::PressWatcher : public QObject {
public:
    explicit PressWatcher(bgrid& grid) : QObject(&grid), grid_(grid) {
        grid.installEventFilter(this);
        // Mouse events of a scroll area go to its viewport, so watching the grid alone would miss
        // the presses.
        grid.viewport()->installEventFilter(this);
        grid.horizontalHeader()->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &grid_) {
            // The menu key counts as a press on the current cell.
            if (event->type() == QEvent::ContextMenu &&
                static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse)
                pressed(*grid_.viewport(),
                        static_cast<QAbstractItemView&>(grid_).visualRect(grid_.currentIndex()).center());
        } else if (event->type() == QEvent::MouseButtonPress && grid_.isEnabled()) {
            pressed(*static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event)->position().toPoint());
        }
        return false;
    }

private:
    void pressed(QWidget& area, QPoint point) {
        const QPoint inForm = area.mapTo(&grid_.form(), point);
        grid_.lnMCol = inForm.x();
        grid_.lnMRow = inForm.y();
        if (&area == grid_.viewport())
            return;
        // headerRect is matched against a point in the grid's coordinates, not the form's. A press
        // beside all the headers calls nothing.
        for (GridColumn* column : grid_.columnsInOrder()) {
            if (column->headerRect().contains(area.mapTo(&grid_, point))) {
                grid_.form().guarded([&] { grid_.HeaderMouseDown(*column); });
                return;
            }
        }
    }

    bgrid& grid_;
};

bgrid::bgrid(QWidget* parent, const QString& name) : Grid(parent, name) {
    // The grid is its parent and deletes it.
    new PressWatcher(*this);
}

void bgrid::AfterRowColChange() {
    lcFilterValue = "";
    const Cursor* table = source();
    lnAktRow = table ? table->recordNumber() : 0;
}

}  // namespace dms
