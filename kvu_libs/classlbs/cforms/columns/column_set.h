#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"

namespace dms {

/// A column in a list of columns.
using ColumnEntry = SortingGrid::DefaultColumn;

struct ColumnFonts {
    /// The sizes that a user can choose; the rows of a grid cannot hold a larger font, nor can anyone read a
    /// smaller one.
    static constexpr int kLeastPoints = 6;
    static constexpr int kMostPoints = 36;

    QFont header;
    QFont rows;

    static ColumnFonts defaults();
};

/// Puts columns at their display positions, which count from 1.
void placeColumns(std::vector<std::pair<int, GridColumn*>> positions);

/// The rows grow and shrink with the font.
void setRowFont(Grid& grid, const QFont& font);

/// Gives a header its caption, with a blank on the side where it stands: at the right over numbers.
void setHeaderCaption(GridColumn& column, const QString& caption, bool numeric);

/// The columns that a grid can show. It remembers how the form designed each binding (caption, picture, sort
/// tag, the user's right to it), so that all of that follows the binding into another column.
class ColumnSet {
public:
    /// `fillDefaults` fills the grid's `taDefault`.
    ColumnSet(SortingGrid& grid, std::function<void()> fillDefaults);

    SortingGrid& grid() const { return grid_; }
    /// The default column list, filled anew.
    std::vector<ColumnEntry> defaults();

    /// Whether the binding is a field of the grid's table, or one that the form itself gives its columns.
    bool allows(const QString& source);
    /// Throws kNameNotFound for a binding that is not allowed.
    void bind(SortingColumn& column, const QString& source);
    /// Whether the user may not see what the binding shows: a column of the grid, or one that it had, that
    /// shows the same field is masked.
    bool withholds(const QString& source) const;
    /// Frees the columns whose binding bind() has given to another one.
    void dropDuplicates();
    void remove(SortingColumn& column);

    /// What the user has chosen, left to right, and what else can be chosen. Fixed columns are in neither.
    std::vector<ColumnEntry> shown() const;
    std::vector<ColumnEntry> others();

    /// Shows just the fixed columns and these, in this order. An entry that no column is bound to takes a
    /// spare one, from the number `firstSpare` on.
    void arrange(const std::vector<ColumnEntry>& entries, const ColumnFonts& fonts, int firstSpare);

private:
    struct Design;

    void rememberDesigns();
    /// Makes the column a plain one that shows the entry.
    void assign(SortingColumn& column, const ColumnEntry& entry);
    const Design* designOf(const QString& source) const;
    SortingColumn& spareColumn(const std::vector<ColumnEntry>& entries, int firstSpare);
    SortingColumn& showEntry(const ColumnEntry& entry, const std::vector<ColumnEntry>& entries,
                             int firstSpare);

    SortingGrid& grid_;
    std::function<void()> fillDefaults_;
    std::vector<std::shared_ptr<Design>> designs_;
    std::vector<int> rebound_;  ///< numbers of the columns that bind() has changed
};

}  // namespace dms
