// The grid's columns, their geometry and its painting.

#include "platform/widgets/grid/grid.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "platform/values/text.h"
#include "platform/widgets/grid/cell_editor.h"
#include "platform/widgets/grid/cell_painter.h"
#include "platform/widgets/grid/grid_header.h"
#include "platform/widgets/grid/grid_model.h"

namespace dms {
namespace {

constexpr int kNarrowestStretch = 80;
constexpr int kRowAir = 8;
constexpr int kRowsAskedFor = 10;
constexpr int kMostWidthAskedFor = 900;

}  // namespace

Grid::Grid(QWidget* parent, const QString& name)
    : QTableView(parent), Control(*this, name), rows_(new GridModel(*this)), header_(new GridHeader(*this)) {
    setHorizontalHeader(header_);
    setModel(rows_);
    setItemDelegate(new CellPainter(*this, *rows_));
    // The grid marks, edits and scrolls by itself.
    setSelectionMode(NoSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setRowHeights(fontMetrics().height() + kRowAir);

    connect(header_, &QHeaderView::sectionMoved, this, [this] { noteShift(); });
    connect(header_, &QHeaderView::sectionResized, this, [this](int section, int, int pixels) {
        if (sizingSections_)
            return;
        GridColumn& dragged = column(section + 1);
        dragged.width_ = pixels;
        dragged.widthGiven_ = true;
        noteShift();
    });
}

Grid::~Grid() {
    header_->disconnect(this);
    delete std::exchange(editor_, nullptr);
    marking_ = true;
    setModel(nullptr);
}

void Grid::setRecordSource(const QString& alias) {
    closeEditor();
    recordSource_ = alias;
    // A form that is starting will yet set the order and the filter, and ends its start with a refresh.
    if (form().isRunning() || alias.isEmpty())
        followCursor();
}

Cursor* Grid::source() const {
    return recordSource_.isEmpty() ? nullptr : context().session.find(recordSource_);
}

std::unique_ptr<GridColumn> Grid::makeColumn() {
    return std::make_unique<GridColumn>(*this);
}

GridColumn& Grid::addColumn(const QString& caption, const QString& controlSource, int width) {
    GridColumn& added = *columns_.emplace_back(makeColumn());
    added.name = QString("Column%1").arg(columnCount());
    if (!caption.isEmpty())
        added.header.caption = caption;
    if (!controlSource.isEmpty())
        added.controlSource = controlSource;
    rows_->appendColumn();
    added.widthGiven_ = width > 0;
    resizeSection(added, width > 0 ? width : added.fittingWidth());
    return added;
}

void Grid::setColumnCount(int count) {
    while (columnCount() > std::max(count, 0))
        removeColumn(*columns_.back());
    while (columnCount() < count)
        addColumn();
}

void Grid::removeColumn(GridColumn& column) {
    const int section = column.number() - 1;
    const int row = currentIndex().row();
    if (activeColumn_ == &column) {
        closeEditor();
        activeColumn_ = nullptr;
    }
    {
        const QScopedValueRollback own(marking_, true);
        columns_.erase(columns_.begin() + section);
        rows_->dropColumn(section);
    }
    markCell(row);
    noteShift();
}

GridColumn& Grid::column(int number) const {
    if (number < 1 || number > columnCount())
        throw Error(kInvalidArgument, QString("Seznam %1 nemá sloupec %2.").arg(objectName()).arg(number));
    return *columns_[number - 1];
}

std::vector<GridColumn*> Grid::columnsInOrder() const {
    std::vector<GridColumn*> ordered;
    for (int place = 0; place < header_->count(); ++place)
        if (const int section = header_->logicalIndex(place); section < columnCount())
            ordered.push_back(columns_[section].get());
    return ordered;
}

std::vector<GridColumn*> Grid::visibleColumns() const {
    std::vector<GridColumn*> visible = columnsInOrder();
    std::erase_if(visible, [](const GridColumn* each) { return !each->isVisible(); });
    return visible;
}

GridColumn* Grid::columnBoundTo(const QString& controlSource) const {
    const auto found = std::ranges::find_if(
        columns_, [&](const auto& each) { return sameName(each->controlSource, controlSource); });
    return found == columns_.end() ? nullptr : found->get();
}

bool Grid::allowCellSelection() const {
    return allowCellSelection_;
}

void Grid::setAllowCellSelection(bool allow) {
    allowCellSelection_ = allow;
    if (!allow)
        closeEditor();
    viewport()->update();
}

void Grid::setRowHeights(int pixels) {
    verticalHeader()->setDefaultSectionSize(std::max(pixels, fontMetrics().height()));
}

int Grid::rowHeights() const {
    return verticalHeader()->defaultSectionSize();
}

void Grid::setHeaderHeight(int pixels) {
    header_->fixedHeight = pixels;
    header_->setHidden(pixels <= 0);
    updateGeometries();
}

int Grid::headerHeight() const {
    return header_->fixedHeight.value_or(1) <= 0 ? 0 : header_->sizeHint().height();
}

void Grid::setLockedColumns(int count) {
    header_->lockedColumns = count;
    noteShift();
}

int Grid::lockedColumns() const {
    return header_->lockedColumns;
}

void Grid::refresh() {
    if (form().isReleased())
        return;
    for (const auto& each : columns_)
        each->compiled_.expression.reset();  // the other cursors that it names may have been made anew
    followCursor();
    layOutColumns();
    Control::refresh();
}

void Grid::layOutColumns() {
    bool resized = false;
    for (int section = 0; section < columnCount(); ++section) {
        GridColumn& each = *columns_[section];
        const auto mode = each.resizable && !each.stretch ? QHeaderView::Interactive : QHeaderView::Fixed;
        if (header_->sectionResizeMode(section) != mode)
            header_->setSectionResizeMode(section, mode);
        const QString shows = each.controlSource + u'\n' + each.header.caption;
        if (!each.widthGiven_ && source() && std::exchange(each.fittedFor_, shows) != shows) {
            resizeSection(each, each.fittingWidth());
            resized = true;
        }
    }
    updateGeometries();
    header_->viewport()->update();
    if (stretchColumns() || resized)
        noteShift();
}

void Grid::resizeSection(GridColumn& column, int pixels) {
    const QScopedValueRollback own(sizingSections_, true);
    column.width_ = pixels;
    header_->resizeSection(column.number() - 1, std::max(pixels, header_->minimumSectionSize()));
}

bool Grid::stretchColumns() {
    std::vector<GridColumn*> stretching;
    int room = viewport()->width();
    for (GridColumn* each : visibleColumns()) {
        if (each->stretch)
            stretching.push_back(each);
        else
            room -= each->width();
    }
    const QScopedValueRollback own(sizingSections_, true);
    const int lengthBefore = header_->length();
    int left = static_cast<int>(stretching.size());
    for (const GridColumn* each : stretching) {
        const int share = std::max(room / left--, kNarrowestStretch);
        header_->resizeSection(each->number() - 1, share);
        room -= share;
    }
    return header_->length() != lengthBefore;
}

void Grid::noteShift() {
    stretchColumns();
    placeEditor();
    viewport()->update();
    header_->viewport()->update();
    if (shifting_ || !form().isRunning())
        return;
    const QScopedValueRollback busy(shifting_, true);
    runHook([this] { ColumnsShifted(); });
    runHook(onColumnsShifted);
}

QModelIndex Grid::indexAt(const QPoint& position) const {
    return rows_->index(rowAt(position.y()), header_->sectionAt(position.x()));
}

QRect Grid::visualRect(const QModelIndex& index) const {
    QRect area = QTableView::visualRect(index);
    if (area.isValid())
        area.moveLeft(header_->leftOf(index.column()));
    return area;
}

QSize Grid::sizeHint() const {
    int width = verticalScrollBar()->sizeHint().width();
    for (const GridColumn* each : visibleColumns())
        width += each->width_;
    return QSize(std::min(width, kMostWidthAskedFor),
                 headerHeight() + kRowsAskedFor * (fontMetrics().height() + kRowAir)) +
           2 * QSize(frameWidth(), frameWidth());
}

void Grid::paintEvent(QPaintEvent* event) {
    rows_->whilePainting([&] {
        QTableView::paintEvent(event);
        if (header_->offset() > 0 && lockedColumns() > 0)
            paintLockedColumns();
    });
}

void Grid::paintLockedColumns() {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const auto lines = static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
    const int top = std::max(rowAt(0), 0);
    for (int row = top; row < std::min(top + rowsPerPage() + 1, rows_->rowCount()); ++row) {
        painter.fillRect(0, rowViewportPosition(row), header_->lockedWidth(), rowHeights(), QColor(lines));
        for (int place = 0; place < std::min(lockedColumns(), columnCount()); ++place) {
            const QModelIndex index = rows_->index(row, header_->logicalIndex(place));
            option.rect = visualRect(index);
            if (option.rect.isValid())
                itemDelegate()->paint(&painter, option, index);
        }
    }
}

void Grid::resizeEvent(QResizeEvent* event) {
    const int row = currentIndex().row();
    const int placeInView = row - verticalScrollBar()->value();
    stretchColumns();
    QTableView::resizeEvent(event);
    if (placeInView >= 0 && placeInView * rowHeights() < event->oldSize().height())
        revealRow(row);
    noteShift();
}

void Grid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0)
        noteShift();
    else
        placeEditor();
}

}  // namespace dms
