#pragma once

#include <QAbstractTableModel>

#include "platform/widgets/grid/grid_column.h"

namespace dms {

/// All that is needed to paint one cell.
struct GridCell {
    QString text;
    std::optional<bool> tick;
    bool button = false;
    int options = 0;  ///< how many option buttons it shows
    int chosenOption = 0;
    QString caption;  ///< of the button or the tick
    CellLook look;
    QFont font;
    Qt::Alignment alignment;
    bool wraps = false;
};

/// A Grid's list of record numbers. Values are read when a cell is asked for.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(Grid& grid);

    /// Whether the list was made from the cursor as it is now.
    bool isCurrent(const Cursor* cursor) const;
    void readList(const Cursor* cursor);
    RecordNumber recordAt(int row) const { return records_[row]; }
    /// -1 when the list lacks it. `likelyRow` is tried first.
    int rowOf(RecordNumber record, int likelyRow) const;

    void appendColumn();
    void dropColumn(int column);

    /// Never throws: a failure goes to the form, and the cell stays empty.
    GridCell cell(const QModelIndex& index) const;
    /// While `paint` runs, the cells of a row share one reading of it.
    void whilePainting(const std::function<void()>& paint);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const Row> rowAt(int row) const;

    Grid& grid_;
    std::vector<RecordNumber> records_;
    std::optional<quint64> revision_;
    int columns_ = 0;
    bool painting_ = false;
    mutable std::shared_ptr<const Row> paintedRow_;
};

}  // namespace dms
