#include "platform/widgets/grid/cell_painter.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/widgets/grid/grid.h"
#include "platform/widgets/grid/grid_model.h"

namespace dms {
namespace {

constexpr QRgb kCurrentRow = 0xd6e7fa;
constexpr QRgb kCurrentCell = 0xc0daf7;
constexpr QRgb kCurrentRowAway = 0xe4ebf3;  // while the focus is elsewhere

QString oneLine(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r') ? text.simplified() : text;
}

QString withLineBreaks(QString text) {
    // Empty lines around the text would only push it out of the cell.
    return text.replace("\r\n", "\n").replace(u'\r', u'\n').trimmed();
}

QRect textArea(const QRect& cell) {
    return cell.adjusted(CellPainter::kPadding, 0, -CellPainter::kPadding, 0);
}

bool fits(const GridCell& cell, const QRect& area) {
    const QFontMetrics metrics(cell.font);
    if (!cell.wraps)
        return metrics.horizontalAdvance(oneLine(cell.text)) <= area.width();
    return metrics.boundingRect(area, Qt::TextWordWrap, withLineBreaks(cell.text)).height() <= area.height();
}

void paintText(QPainter& painter, const GridCell& cell, const QRect& area) {
    painter.setFont(cell.font);
    if (cell.wraps) {
        const auto alignment =
            fits(cell, area) ? cell.alignment : (cell.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        painter.drawText(area, alignment | Qt::TextWordWrap, withLineBreaks(cell.text));
    } else {
        const QString line = oneLine(cell.text);
        painter.drawText(
            area, cell.alignment | Qt::TextSingleLine,
            fits(cell, area) ? line : painter.fontMetrics().elidedText(line, Qt::ElideRight, area.width()));
    }
}

void paintTick(QPainter& painter, const Grid& grid, const GridCell& cell, const QRect& area) {
    const int side = grid.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    const bool enabled = cell.look.enabled && grid.isEnabled();
    QStyleOptionButton box;
    box.palette = grid.palette();
    box.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    box.rect = QStyle::alignedRect(Qt::LeftToRight, cell.alignment, {side, side}, area);
    box.state = (*cell.tick ? QStyle::State_On : QStyle::State_Off) |
                (enabled ? QStyle::State_Enabled : QStyle::State_None);
    painter.setOpacity(enabled ? 1 : 0.5);
    grid.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, &grid);
    painter.setOpacity(1);
}

}  // namespace

CellPainter::CellPainter(Grid& grid, const GridModel& model)
    : QAbstractItemDelegate(&grid), grid_(grid), model_(model) {}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    const GridCell cell = model_.cell(index);
    const bool currentRow = index.row() == grid_.currentIndex().row();
    const bool currentCell = index == grid_.currentIndex() && grid_.hasFocus();

    QColor back = cell.look.back.isValid() ? cell.look.back : grid_.palette().base().color();
    if (currentRow && (!cell.look.back.isValid() || back == Qt::white))
        back = currentCell ? kCurrentCell : grid_.hasFocus() ? kCurrentRow : kCurrentRowAway;
    const QColor usualFore = grid_.palette().color(
        cell.look.enabled && grid_.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);

    painter->save();
    painter->fillRect(option.rect, back);
    painter->setPen(cell.look.fore.isValid() ? cell.look.fore : usualFore);
    if (cell.tick)
        paintTick(*painter, grid_, cell, textArea(option.rect));
    else
        paintText(*painter, cell, textArea(option.rect));
    if (currentRow)
        paintMarks(*painter, option.rect, currentCell);
    painter->restore();
}

void CellPainter::paintMarks(QPainter& painter, const QRect& area, bool currentCell) const {
    const QColor mark = grid_.palette().color(QPalette::Active, QPalette::Highlight);
    painter.setPen(mark);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    if (currentCell && grid_.allowCellSelection()) {
        painter.setPen(QPen(mark, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(area.adjusted(1, 1, -1, -1));
    }
}

QSize CellPainter::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const GridCell cell = model_.cell(index);
    return {QFontMetrics(cell.font).horizontalAdvance(oneLine(cell.text)) + 2 * kPadding + 1,
            grid_.rowHeights()};
}

bool CellPainter::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index) {
    const GridCell cell = model_.cell(index);
    if (event->type() != QEvent::ToolTip || fits(cell, textArea(option.rect)))
        return false;
    QToolTip::showText(event->globalPos(),
                       Qt::convertFromPlainText(withLineBreaks(cell.text), Qt::WhiteSpaceNormal),
                       view->viewport(), option.rect);
    return true;
}

}  // namespace dms
