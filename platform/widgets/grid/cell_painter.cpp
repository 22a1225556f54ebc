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

QStyleOptionButton controlOption(const Grid& grid, const GridCell& cell) {
    const bool enabled = cell.look.enabled && grid.isEnabled();
    QStyleOptionButton option;
    option.palette = grid.palette();
    option.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    return option;
}

/// Draws a tick's box or an option's circle, and gives its place.
QRect paintIndicator(QPainter& painter, const Grid& grid, const GridCell& cell, const QRect& area, bool on) {
    const int side = grid.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    QStyleOptionButton box = controlOption(grid, cell);
    box.rect = QStyle::alignedRect(Qt::LeftToRight, cell.tick ? cell.alignment : Qt::AlignCenter,
                                   {side, side}, area);
    box.state |= on ? QStyle::State_On : QStyle::State_Off;
    painter.save();
    painter.setOpacity(box.state & QStyle::State_Enabled ? 1 : 0.5);
    grid.style()->drawPrimitive(cell.tick ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton,
                                &box, &painter, &grid);
    painter.restore();
    return box.rect;
}

void paintTick(QPainter& painter, const Grid& grid, const GridCell& cell, QRect area) {
    area.setLeft(paintIndicator(painter, grid, cell, area, *cell.tick).right() + CellPainter::kPadding);
    painter.setFont(cell.font);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, cell.caption);
}

void paintOptions(QPainter& painter, const Grid& grid, const GridCell& cell, const QRect& area) {
    for (int option = 1; option <= cell.options; ++option) {
        const QRect share(area.left() + area.width() * (option - 1) / cell.options, area.top(),
                          area.width() / cell.options, area.height());
        paintIndicator(painter, grid, cell, share, option == cell.chosenOption);
    }
}

void paintButton(QPainter& painter, const Grid& grid, const GridCell& cell, const QRect& area) {
    QStyleOptionButton button = controlOption(grid, cell);
    button.rect = area.adjusted(1, 1, -1, -1);
    button.text = cell.caption;
    painter.setFont(cell.font);
    grid.style()->drawControl(QStyle::CE_PushButton, &button, &painter, &grid);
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
    else if (cell.options > 0)
        paintOptions(*painter, grid_, cell, option.rect);
    else if (cell.button)
        paintButton(*painter, grid_, cell, option.rect);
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
