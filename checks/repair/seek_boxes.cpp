/*
 * Places three text boxes under their grid columns and turns typing in them into prefix searches
 * of the grid's cursor. The constructor makes the boxes and their handlers, but only refrfind
 * gives them a place, so it has to run again whenever the columns move or change width. Entering a
 * box sorts the list by its field, typing seeks in that order, and the moving keys step through
 * the rows. Typing and moving both end in onMoved, which must be set by then, since calling an
 * empty std::function throws.
 */
#include "checks/repair/seek_boxes.h"

#include <QKeyEvent>

#include "checks/common/show_order.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr auto kPartNumber = "sjkpov";
constexpr int kFrameHeight = 2;

// From past the end, either direction lands on the last row, and so does a downward step that
// fails. A failed upward step stays where skip left it.
void skipWithin(Cursor& list, int rows) {
    if (list.atEnd() || (!list.skip(rows) && rows > 0))
        list.last();
}

}  // namespace

StockSeekBoxes::StockSeekBoxes(SortingGrid& grid) : Container(grid.parentWidget(), "cntSeek"), grid_(grid) {
    addBox("txtSjkpov", kPartNumber, 20, 12);
    addBox("txtSnazev", "snazev", 25, 10);
    addBox("txtScislo", "scislo", 10, 10);
}

void StockSeekBoxes::addBox(const QString& name, const QString& field, int length, int pageSize) {
    const Box box{new TextBox(this, name), field, pageSize};
    box.input->setPicture(QString(length, u'!'));
    box.input->setPlaceholderText("Najít…");
    // The handlers hold copies of the box, because boxes_ reallocates as it grows and is sorted
    // later, so a reference into it would not stay with its box.
    box.input->onGotFocus = [this, box] { enter(box); };
    box.input->onChange = [this, box] { seek(box); };
    box.input->onKeyPress = [this, box](const QKeyEvent& key) { return moveByKey(box, key.key()); };
    boxes_.push_back(box);
}

void StockSeekBoxes::refrfind() {
    QFont bold = grid_.font();
    bold.setBold(true);
    setFixedHeight(grid_.rowHeights() + kFrameHeight);
    for (const Box& box : boxes_) {
        SortingColumn* column = grid_.columnBoundTo(grid_.recordSource() + '.' + box.field);
        const QRect header = column ? column->headerRect() : QRect();
        if (column)
            column->lcOrder = box.field;
        box.input->setFont(bold);
        box.input->setGeometry(header.x(), 0, header.width(), height());
        // A box shows only while its column's whole header does; a missing column gives an empty
        // rectangle and hides it too.
        box.input->setVisible(!header.isEmpty() && header.width() == column->width());
    }

    std::ranges::stable_sort(boxes_, {}, [](const Box& box) { return box.input->x(); });
    // Each box is chained behind the one before it, the leftmost behind the grid, so Tab follows
    // the columns even after the user has rearranged them.
    QWidget* before = &grid_;
    for (const Box& box : boxes_)
        setTabOrder(std::exchange(before, box.input), box.input);
}

void StockSeekBoxes::enter(const Box& box) {
    const Order order = grid_.source()->order();
    if (!sameName(order.tag, box.field) || order.descending)
        showInOrder(grid_, {box.field});
    if (box.field == kPartNumber && box.input->value().isEmpty())
        box.input->setValue(upper(context().warehouse().prefix));
    // Passing false selects nothing, so typing extends the prefix instead of replacing it.
    box.input->QLineEdit::end(false);
}

void StockSeekBoxes::seek(const Box& box) {
    for (const Box& other : boxes_) {
        if (other.input != box.input)
            other.input->setValue("");
    }
    grid_.source()->seek(trim(box.input->value().text()), Seek::Prefix, box.field);
    onMoved();
}

bool StockSeekBoxes::moveByKey(const Box& box, int key) {
    Cursor& list = *grid_.source();
    switch (key) {
        case Qt::Key_Home:
            list.first();
            break;
        case Qt::Key_End:
            list.last();
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            skipWithin(list, key == Qt::Key_Up ? -1 : 1);
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            skipWithin(list, key == Qt::Key_PageUp ? -box.pageSize : box.pageSize);
            break;
        default:
            return false;
    }
    onMoved();
    return true;
}

}  // namespace dms
