#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/cgrid.h"

// The grids of stock items. In both, Enter presses Edit on the form's edit bar, and the check box
// `chkIncSearch` beside the grid decides what a letter or digit does: ticked, the grid searches as the user
// types; otherwise the character goes to the form's FindKarta().
namespace dms {

/// A form that finds stock items in a way of its own.
class StockItemFinder {
public:
    virtual ~StockItemFinder() = default;
    /// `text` is how the search begins, and `column` where to look.
    virtual void FindKarta(const QString& text, SortingColumn& column) = 0;
};

/// The table `sklad` in nine read-only columns. The form fills `lcOrder` of those that sort and search, and
/// binds the second price. A search text starts with the current warehouse's prefix of part numbers.
class cgridkarty : public SortingGrid {
public:
    static constexpr int kPartNumberColumn = 1;
    static constexpr int kNameColumn = 2;
    static constexpr int kSecondPriceColumn = 9;

    explicit cgridkarty(QWidget* parent, const QString& name = {});

    // Kept for the holding form.
    Record loAktRow;                                ///< the current row
    QString lcSklady;                               ///< warehouses, as a text
    std::vector<std::pair<QString, int>> laSklady;  ///< warehouses, by name and id

protected:
    QString searchPrefix() const override;
    void Init() override;
    bool KeyPress(const QKeyEvent& key) override;
    void CellDblClick(GridColumn& column) override;
};

/// A stock-item list that the form binds. Wherever the user types, the part number or the name is searched:
/// the one that was last typed in. The columns behind the fiftieth keep the keys of a `cgrid`.
class cgridvlkarty : public cgrid {
public:
    static constexpr int kLastSearchingColumn = 50;

    explicit cgridvlkarty(QWidget* parent, const QString& name = {}) : cgrid(parent, name) {}

    /// The column in which typing searches: at first the part number or, without one, the name. May be null.
    SortingColumn* loFindCol() const;
    void setFindColumn(const SortingColumn& column) { findColumnID_ = column.columnID; }

    /// Handles a key typed in a column; false leaves it to the cell.
    bool grdkeypress(const QKeyEvent& key, const SortingColumn& column);

protected:
    void Init() override;
    bool KeyPress(const QKeyEvent& key) override;

private:
    int findColumnID_ = 0;
};

}  // namespace dms
