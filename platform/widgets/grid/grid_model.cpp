/*
 * Holds the grid's rows as a list of record numbers and works out a cell's content when it is
 * asked for. readList stores the numbers together with the cursor's revision, by which isCurrent
 * tells whether they must be read again. cell() takes a row from rowAt, has the column evaluate it
 * and fills a GridCell, from which data() answers as well. Changes of rows and columns are made
 * between Qt's begin and end calls, so that the view stays in step.
 */
#include "platform/widgets/grid/grid_model.h"

#include "platform/widgets/grid/grid.h"

namespace dms {
namespace {

// No cursor gives no revision, which differs from revision 0. A new model therefore counts as
// current as long as the grid has no cursor.
std::optional<quint64> revisionOf(const Cursor* cursor) {
    return cursor ? std::optional(cursor->revision()) : std::nullopt;
}

// The column's own alignment goes first, then its kind, then the type of the value. A tick with a
// caption stands at the left, and one without in the middle.
Qt::Alignment alignmentOf(const GridColumn& column, const std::optional<Value>& value) {
    Qt::Alignment alignment = Qt::AlignLeft;
    if (column.alignment)
        alignment = *column.alignment;
    else if (column.kind == GridColumn::Kind::Check)
        alignment = column.cellCaption.isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft;
    else if (value && value->is(Value::Type::Number))
        alignment = Qt::AlignRight;
    // The vertical centre is added only where no vertical part is given: AlignRight becomes
    // AlignRight with AlignVCenter, while AlignRight with AlignTop stays.
    return alignment & Qt::AlignVertical_Mask ? alignment : alignment | Qt::AlignVCenter;
}

void describeControl(GridCell& cell, const GridColumn& column, const std::optional<Value>& value) {
    cell.caption = column.cellCaption;
    cell.button = column.kind == GridColumn::Kind::Button;
    // Without a value the tick stays unset, which is not the same as false: data() then reports no
    // check state instead of an unchecked one.
    if (value && column.kind == GridColumn::Kind::Check) {
        cell.tick = !value->isEmpty();
    } else if (value && column.kind == GridColumn::Kind::Options) {
        cell.options = column.optionCount;
        cell.chosenOption = value->number().toInt();
    }
}

}  // namespace

GridModel::GridModel(Grid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

bool GridModel::isCurrent(const Cursor* cursor) const {
    return revision_ == revisionOf(cursor);
}

void GridModel::readList(const Cursor* cursor) {
    // Taken before the numbers, so a change of revision during the read leaves the list out of
    // date instead of wrongly current.
    const auto revision = revisionOf(cursor);
    auto records = cursor ? cursor->recordNumbers() : std::vector<RecordNumber>();
    revision_ = revision;

    // Rows come and go at the end only. A reset would lose the view's scroll position and columns.
    const int before = rowCount();
    // Going from 5 records to 8 inserts rows 5 to 7, and going back removes the same rows. No
    // signal tells that a remaining row now holds another record, so the caller has to repaint, as
    // followCursor does.
    const int after = static_cast<int>(records.size());
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    // Must stand between the begin and end calls, because rowCount() is the size of this list.
    records_ = std::move(records);
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
}

// Record 0 stands for no record. Trying the likely row first saves a search through the whole list
// when the record has kept its place.
int GridModel::rowOf(RecordNumber record, int likelyRow) const {
    if (record == 0)
        return -1;
    if (likelyRow >= 0 && likelyRow < rowCount() && records_[likelyRow] == record)
        return likelyRow;
    const auto found = std::ranges::find(records_, record);
    return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
}

void GridModel::appendColumn() {
    beginInsertColumns({}, columns_, columns_);
    ++columns_;
    endInsertColumns();
}

void GridModel::dropColumn(int column) {
    beginRemoveColumns({}, column, column);
    --columns_;
    endRemoveColumns();
}

// The row must be within the list, which cell() checks beforehand. The result is null without a
// cursor.
std::shared_ptr<const Row> GridModel::rowAt(int row) const {
    if (paintedRow_ && paintedRow_->recordNumber() == records_[row])
        return paintedRow_;
    const Cursor* cursor = grid_.source();
    std::shared_ptr<const Row> read = cursor ? cursor->rowAt(records_[row]) : nullptr;
    // Kept only during painting, so a row of ten columns painted cell by cell is read once, and
    // later questions get fresh values.
    if (painting_)
        paintedRow_ = read;
    return read;
}

void GridModel::whilePainting(const std::function<void()>& paint) {
    painting_ = true;
    paint();
    painting_ = false;
    paintedRow_.reset();
}

GridCell GridModel::cell(const QModelIndex& index) const {
    GridCell cell;
    if (!hasIndex(index.row(), index.column()) || grid_.form().isReleased())
        return cell;
    const GridColumn& column = grid_.column(index.column() + 1);
    try {
        const auto row = rowAt(index.row());
        if (!row)
            return cell;
        const std::optional<Value> value = column.evaluate(*row);
        cell.look = column.lookIn(*row);
        cell.font = column.font.value_or(grid_.font());
        if (cell.look.bold)
            cell.font.setBold(true);
        cell.alignment = alignmentOf(column, value);
        cell.wraps = column.kind == GridColumn::Kind::MultiLine;
        // A text from the style is shown in place of a tick, button or options too. A masked
        // column gets none of these controls.
        if (column.kind == GridColumn::Kind::Text || cell.wraps || cell.look.text)
            cell.text = column.textOf(value, cell.look);
        else if (!column.masked)
            describeControl(cell, column, value);
    } catch (...) {
        column.reportFailure(Error::current());
    }
    return cell;
}

// A cell has no children, so a valid parent has no rows, as Qt expects of a table.
int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole)
        return cell(index).text;
    if (role == Qt::CheckStateRole)
        if (const std::optional<bool> tick = cell(index).tick)
            return *tick ? Qt::Checked : Qt::Unchecked;
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= grid_.columnCount())
        return {};
    const GridColumn::Header& header = grid_.column(section + 1).header;
    if (role == Qt::DisplayRole)
        return header.caption;
    if (role == Qt::ToolTipRole)
        return header.toolTip;
    if (role == Qt::FontRole && header.font)
        return *header.font;
    return {};
}

}  // namespace dms
