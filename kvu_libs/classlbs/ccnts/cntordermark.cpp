/*
 * Lays an arrow over the header of a grid's sorted column. setHeader() records the column and its
 * grid, and place() works out direction and position anew each time, at a refresh or when called
 * directly. oHeader() guards both against a column that has left the grid.
 */
#include "kvu_libs/classlbs/ccnts/cntordermark.h"

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"

namespace dms {
namespace {

constexpr int kLeftInset = 2;
constexpr int kRightInset = 4;

}  // namespace

cntordermark::cntordermark(QWidget* parent, const QString& name)
    : Container(parent, name),
      imgAscending(new bimage(this, "imgAscending", "cordasc.bmp")),
      imgDescending(new bimage(this, "imgDescending", "corddesc.bmp")) {
    setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on the arrow is a click on its header
    // The size must be final before the arrows take rect() as their geometry.
    setFixedSize(imgAscending->sizeHint().expandedTo(imgDescending->sizeHint()));
    for (bimage* arrow : {imgAscending, imgDescending}) {
        arrow->setGeometry(rect());
        arrow->hide();
    }
    hide();
}

GridColumn* cntordermark::oHeader() const {
    if (!grid_)
        return nullptr;
    const std::vector<GridColumn*> columns = grid_->columnsInOrder();
    // column_ may point to a column that is gone, so it is only compared by address until the grid
    // confirms it.
    return std::ranges::find(columns, column_) != columns.end() ? column_ : nullptr;
}

void cntordermark::setHeader(GridColumn* column) {
    column_ = column;
    grid_ = column ? &column->grid() : nullptr;
    place();
}

void cntordermark::place() {
    const GridColumn* column = oHeader();
    const auto* sorted = dynamic_cast<const SortingColumn*>(column);
    // A sorting column's own state wins over iorder.
    const int state = sorted ? sorted->iorder : iorder;
    const bool ascending = state == SortingColumn::kAscending;
    const bool descending = state == SortingColumn::kDescending;
    QRect header = column && !grid_->isHidden() ? column->headerRect() : QRect();
    // An arrow 10 wide needs a header of at least 14; on a narrower one it is hidden.
    if (!(ascending || descending) || header.width() < width() + kRightInset) {
        hide();
        return;
    }

    imgAscending->setVisible(ascending);
    imgDescending->setVisible(descending);
    // The positions are converted through the window, since the grid need not be an ancestor of
    // the mark's parent.
    header.moveTopLeft(parentWidget()->mapFrom(window(), grid_->mapTo(window(), header.topLeft())));
    const bool captionAtRight = column->header.alignment.testFlag(Qt::AlignRight);
    // The arrow takes the end away from the caption. With a header of 80 and an arrow of 10 it
    // stands 80 - 10 - 4 = 66 from the left, or 2 when the caption is at the right.
    move(header.x() + (captionAtRight ? kLeftInset : header.width() - width() - kRightInset),
         header.y() + (header.height() - height()) / 2);
    show();
    raise();
}

void cntordermark::refresh() {
    Container::refresh();
    place();
}

}  // namespace dms
