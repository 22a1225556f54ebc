#pragma once

#include <QAbstractItemDelegate>

namespace dms {

class Grid;
class GridModel;

/// Paints a Grid's cells. The current row is tinted and ruled, so that a cell's own colours, which carry
/// meaning, stay as they are.
class CellPainter : public QAbstractItemDelegate {
public:
    /// Room at each side of a cell's text.
    static constexpr int kPadding = 4;

    CellPainter(Grid& grid, const GridModel& model);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// Offers a text that is cut off as a tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    void paintMarks(QPainter& painter, const QRect& area, bool currentCell) const;

    Grid& grid_;
    const GridModel& model_;
};

}  // namespace dms
