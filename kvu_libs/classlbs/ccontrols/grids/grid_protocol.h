#pragma once

#include <QColor>
#include <QPointer>

#include "platform/widgets/grid/grid.h"

// What the grids ask of their surroundings. All of it is optional. Three members are found by their object
// names: the sort mark `Cntordermark1` in the grid's container, and the OK button `Ccmdok` and the edit panel
// `cntNew` anywhere on the form.
namespace dms {

class SortingGrid;

/// The suite's light colour, of headers and of panels without the focus.
inline constexpr QColor kLightColour{230, 221, 202};
/// The darker one, of the panel with the focus and of the find bar.
inline constexpr QColor kDarkColour{197, 175, 131};

/// The row of find boxes under a grid's columns.
class FindBar {
public:
    virtual ~FindBar() = default;

    /// Aligns the boxes with the columns again.
    virtual void refrfind() = 0;
};

/// The arrow on the header of the sorted column.
class SortMark {
public:
    virtual ~SortMark() = default;

    /// The column on whose header the mark stands; null for none, and once that column has been removed.
    virtual GridColumn* oHeader() const = 0;
    /// Moves the mark to a header and shows the column's direction.
    virtual void setHeader(GridColumn* column) = 0;
    /// Follows the header and the column's direction.
    virtual void place() = 0;
};

/// A form that holds grids.
class GridHost {
public:
    virtual ~GridHost() = default;

    /// The current row or column of a grid has changed. A refresh of the form follows.
    virtual void grdafterrowcolchange() {}
    /// A double click on a cell of a `cgrid` whose cells can be selected.
    virtual void grdEdit() {}

    SortingGrid* toGrid = nullptr;    ///< the main grid
    FindBar* toFind = nullptr;        ///< its find bar
    QColor hn_sv = kLightColour;      ///< the headers of a `cjgrid` take it at the start
    std::vector<int> lanColumnWidth;  ///< one width for each column, for cgrid::maxwidthcol()
};

/// What the grids' context menu calls, beside ListActions. Each works on the grid's loAktColumn().
class ColumnActions {
public:
    virtual ~ColumnActions() = default;

    /// Opens the rename box over the header.
    virtual void renamecolumn(SortingGrid& loGrid) = 0;
    /// The rename box has been left with a new text.
    virtual void renamecolumn1(SortingGrid& loGrid) = 0;
    virtual void delcolumn(SortingGrid& loGrid) = 0;
    virtual void grdcopytoclipboard(SortingGrid& loGrid) = 0;
    virtual void grdexportdata(SortingGrid& loGrid) = 0;
    /// Adds a condition on the current column of the main grid.
    virtual void grdquickfilter() = 0;

    /// The menu offers formatting only to a form that fills the hook and says so.
    virtual bool canFormatColumns() const { return false; }
    virtual void formatcolumn(SortingGrid& /*loGrid*/) {}
};

}  // namespace dms
