/*
 * Paints the column headers, holds the locked ones in place while the rest scroll, and turns mouse
 * events into the grid's header hooks. QHeaderView scrolls the locked sections too, so they are
 * painted again at their unscrolled places, and mouse positions over them are shifted by offset()
 * before the base class sees them. A press clears clicked_ and moved_, the signals of the base
 * class fill them, and announceRelease reads them after the base class has handled the release.
 * Sections count from 0 and the grid's columns from 1, hence section + 1.
 */
#include "platform/widgets/grid/grid_header.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/grid/cell_painter.h"
#include "platform/widgets/grid/grid.h"

namespace dms {
namespace {

constexpr QRgb kUsualBack = 0xe6e9ed;
constexpr int kNarrowestColumn = 8;

}  // namespace

GridHeader::GridHeader(Grid& grid) : QHeaderView(Qt::Horizontal, &grid), grid_(grid) {
    setSectionsClickable(true);
    setMinimumSectionSize(kNarrowestColumn);
    setResizeContentsPrecision(0);  // only the rows on screen
    // The hooks run when QHeaderView has finished with the event.
    connect(this, &QHeaderView::sectionClicked, this, [this](int section) { clicked_ = section; });
    // The signal's first argument is the logical index, which a move does not change, so it still
    // names the right column at the release.
    connect(this, &QHeaderView::sectionMoved, this, [this](int section) { moved_ = section; });
}

// Goes by places on the screen, not by order of making. The bound by count() matters while the
// grid has fewer columns than are to be locked.
int GridHeader::lockedWidth() const {
    int width = 0;
    for (int place = 0; place < std::min(lockedColumns, count()); ++place)
        width += sectionSize(logicalIndex(place));
    return width;
}

// With an offset of 50, a section at position 30 stands at 30 when locked and at -20 when it
// scrolls.
int GridHeader::leftOf(int section) const {
    return isLocked(section) ? sectionPosition(section) : sectionViewportPosition(section);
}

// logicalIndexAt adds the offset itself, so it is taken off beforehand over the locked part. With
// an offset of 50, x = 30 is passed as -20 and finds the section at position 30. The result is -1
// where there is no section.
int GridHeader::sectionAt(int x) const {
    return logicalIndexAt(x < lockedWidth() ? x - offset() : x);
}

QSize GridHeader::sizeHint() const {
    int text = fontMetrics().height();
    for (const GridColumn* column : grid_.visibleColumns()) {
        const QFontMetrics metrics(column->header.font.value_or(grid_.font()));
        text = std::max<int>(text, metrics.height() * (column->header.caption.count(u'\n') + 1));
    }
    // A fixed height gives way to the tallest caption: with 10 asked for and text 16 high, the
    // header is 18 high.
    return {length(), fixedHeight ? std::max(*fixedHeight, text + 2) : text + 2 * CellPainter::kPadding + 1};
}

void GridHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    // Runs after the base class has painted, so that the locked sections cover those scrolled
    // beneath them. At offset 0 they are already in place.
    for (int place = 0; offset() > 0 && place < std::min(lockedColumns, count()); ++place) {
        const int section = logicalIndex(place);
        paintSection(&painter, {leftOf(section), 0, sectionSize(section), height()}, section);
    }
}

void GridHeader::paintSection(QPainter* painter, const QRect& area, int section) const {
    if (!area.isValid() || section >= grid_.columnCount())
        return;
    const GridColumn::Header& header = grid_.column(section + 1).header;
    const QColor back = header.backColor.isValid() ? header.backColor : QColor(kUsualBack);
    painter->save();
    painter->fillRect(area, back);
    painter->setPen(back.darker(120));
    painter->drawLine(area.topRight(), area.bottomRight());
    painter->drawLine(area.bottomLeft(), area.bottomRight());

    painter->setFont(header.font.value_or(grid_.font()));
    painter->setPen(header.foreColor.isValid() ? header.foreColor : palette().buttonText().color());
    const QRect textArea = area.adjusted(CellPainter::kPadding - 1, 0, -CellPainter::kPadding, -1);
    // Lines are shortened one by one, so a long first line does not cost the caption its second.
    QStringList lines = header.caption.split(u'\n');
    for (QString& line : lines)
        line = painter->fontMetrics().elidedText(line.trimmed(), Qt::ElideRight, textArea.width());
    painter->drawText(textArea, (header.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
                      lines.join(u'\n'));
    painter->restore();
}

bool GridHeader::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return handleMouse(static_cast<QMouseEvent&>(*event));
        case QEvent::ContextMenu:
            if (const int section = sectionAt(static_cast<QContextMenuEvent*>(event)->x()); section >= 0)
                grid_.runHook([&] {
                    if (grid_.form().finishEntry())
                        grid_.HeaderRightClick(grid_.column(section + 1));
                });
            return true;
        default:
            return QHeaderView::viewportEvent(event);
    }
}

bool GridHeader::handleMouse(const QMouseEvent& event) {
    if (!isEnabled())
        return false;
    QEvent::Type type = event.type();
    const int x = event.position().toPoint().x();
    // QHeaderView sets its own cursor over the edge where a section is resized and unsets it
    // elsewhere, so the attribute tells whether this is a resize.
    const bool resizing = testAttribute(Qt::WA_SetCursor);
    if (type == QEvent::MouseButtonDblClick && !resizing)
        type = QEvent::MouseButtonPress;  // two quick clicks are two clicks
    if (type == QEvent::MouseButtonPress)
        prepareForPress(x);

    // A resize keeps to the side where it was pressed. With 100 pixels locked, a drag from 95 to
    // 120 would otherwise lose the shift on the way, and the width would jump by offset().
    const bool inLocked = resizing && event.buttons() ? pressedInLocked_ : x < lockedWidth();
    QMouseEvent shifted(type, event.position() - QPointF(inLocked ? offset() : 0, 0), event.globalPosition(),
                        event.button(), event.buttons(), event.modifiers());
    QHeaderView::viewportEvent(&shifted);
    if (type == QEvent::MouseButtonRelease)
        announceRelease();
    return true;
}

void GridHeader::prepareForPress(int x) {
    const int section = sectionAt(x);
    // QHeaderView can make its sections movable only as a whole, so the setting is changed to suit
    // the pressed column before the base class sees the press.
    setSectionsMovable(section >= 0 && grid_.column(section + 1).movable);
    pressedInLocked_ = x < lockedWidth();
    clicked_ = moved_ = -1;
    grid_.setFocus(Qt::MouseFocusReason);
}

void GridHeader::announceRelease() {
    // Both are cleared before the hooks run, so one release is announced once. A move goes before
    // a click and is announced without finishEntry, because it has already taken place.
    const int clicked = std::exchange(clicked_, -1);
    const int moved = std::exchange(moved_, -1);
    grid_.runHook([&] {
        if (moved >= 0)
            grid_.ColumnMoved(grid_.column(moved + 1));
        else if (clicked >= 0 && grid_.form().finishEntry())
            grid_.HeaderClick(grid_.column(clicked + 1));
    });
}

}  // namespace dms
