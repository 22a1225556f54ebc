/*
 * Remembers how each bound column of a grid was designed and uses that to rebind, list and arrange
 * columns without losing captions, sort tags or masks. bind(), remove(), others() and arrange()
 * call rememberDesigns() before they go on, so a design is on record before its column is
 * overwritten or removed. arrange() hides the selectable columns and then shows the chosen entries
 * one by one through showEntry(), which takes a column from spareColumn() when none has the
 * binding. bind() also notes which columns it changed; dropDuplicates() consumes those notes, so
 * it belongs after a round of bind() calls.
 */
#include "kvu_libs/classlbs/cforms/columns/column_set.h"

#include "kvu_libs/classlbs/cforms/filter/condition.h"
#include "platform/values/text.h"
#include "platform/widgets/appearance.h"

namespace dms {
namespace {

bool sameSource(const QString& a, const QString& b) {
    return sameName(trim(a), trim(b));
}

bool isBound(const GridColumn& column) {
    return !trim(column.controlSource).isEmpty();
}

// The result points into `entries`, so it is valid only while that vector lives unchanged.
const ColumnEntry* entryFor(const std::vector<ColumnEntry>& entries, const QString& source) {
    const auto found = std::ranges::find_if(
        entries, [&](const auto& entry) { return sameSource(entry.controlSource, source); });
    return found == entries.end() ? nullptr : &*found;
}

/// Everything that belongs to a binding rather than to the column which happens to show it.
void copyDesign(const SortingColumn& from, SortingColumn& to) {
    // Assigns just the ControlMarks part of the column. The header font is not among the members
    // copied below; arrange() sets it.
    static_cast<ControlMarks&>(to) = from;
    to.controlSource = from.controlSource;
    to.header.caption = from.header.caption;
    to.header.toolTip = from.header.toolTip;
    to.header.alignment = from.header.alignment;
    to.compute = from.compute;
    to.kind = from.kind;
    to.picture = from.picture;
    to.suffix = from.suffix;
    to.alignment = from.alignment;
    to.style = from.style;
    to.readOnly = from.readOnly;
    to.enabled = from.enabled;
    to.masked = from.masked;
    to.stretch = from.stretch;
    to.onChange = from.onChange;
    to.lcOrder = from.lcOrder;
    to.lcPopis = from.lcPopis;
    to.llProperties = from.llProperties;
    to.llFormat = from.llFormat;
}

ColumnEntry entryOf(const SortingColumn& column) {
    return {trim(column.header.caption), trim(column.lcPopis), trim(column.controlSource)};
}

}  // namespace

/// A column that is in no grid.
struct ColumnSet::Design : SortingColumn {
    using SortingColumn::SortingColumn;
};

ColumnFonts ColumnFonts::defaults() {
    return {suiteFont("Tahoma", 9, true), suiteFont("Tahoma", 9)};
}

void placeColumns(std::vector<std::pair<int, GridColumn*>> positions) {
    // Lower positions are placed first, and equal ones keep the order in which they were given.
    std::ranges::stable_sort(positions, {}, &std::pair<int, GridColumn*>::first);
    // A position behind the last column is cut back to it: with 5 columns, 8 becomes 5.
    for (const auto& [position, column] : positions)
        column->setColumnOrder(std::min(position, column->grid().columnCount()));
}

void setRowFont(Grid& grid, const QFont& font) {
    // Measured before the font changes, because afterwards the metrics are those of the new font.
    // Rows of 20 with a font height of 14 leave 6, so a font height of 18 gives rows of 24.
    const int air = grid.rowHeights() - grid.fontMetrics().height();
    grid.setFont(font);
    grid.setRowHeights(grid.fontMetrics().height() + air);
}

void setHeaderCaption(GridColumn& column, const QString& caption, bool numeric) {
    column.header.caption = numeric ? caption + ' ' : ' ' + caption;
    column.header.alignment = (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

ColumnSet::ColumnSet(SortingGrid& grid, std::function<void()> fillDefaults)
    : grid_(grid), fillDefaults_(std::move(fillDefaults)) {}

std::vector<ColumnEntry> ColumnSet::defaults() {
    fillDefaults_();
    // A copy, so that dropping the entries without a binding leaves the grid's own list as it was
    // filled.
    std::vector<ColumnEntry> entries = grid_.taDefault;
    std::erase_if(entries, [](const ColumnEntry& entry) { return trim(entry.controlSource).isEmpty(); });
    return entries;
}

void ColumnSet::rememberDesigns() {
    for (const SortingColumn* column : grid_.columns()) {
        if (!isBound(*column))
            continue;
        // The newest design of a binding replaces the older one and moves to the end. If two
        // columns share a binding, the later column wins.
        std::erase_if(designs_, [&](const auto& design) {
            return sameSource(design->controlSource, column->controlSource);
        });
        copyDesign(*column, *designs_.emplace_back(std::make_shared<Design>(grid_)));
    }
}

const ColumnSet::Design* ColumnSet::designOf(const QString& source) const {
    // A field is the same with and without its alias, so neither spelling gets round a mask.
    const Cursor* table = grid_.source();
    const auto field = table ? fieldPosition(*table, source) : std::nullopt;
    const auto found = std::ranges::find_if(designs_, [&](const auto& design) {
        // Without the test of `field`, two sources that are both no field of the table would have
        // equal empty positions and pass for the same one.
        return sameSource(design->controlSource, source) ||
               (field && field == fieldPosition(*table, design->controlSource));
    });
    return found == designs_.end() ? nullptr : found->get();
}

bool ColumnSet::withholds(const QString& source) const {
    const Cursor* table = grid_.source();
    const auto field = table ? fieldPosition(*table, source) : std::nullopt;
    const auto shows = [&](const SortingColumn& column) {
        return sameSource(column.controlSource, source) ||
               (field && field == fieldPosition(*table, column.controlSource));
    };
    // The columns are searched as well as the designs, because this method does not call
    // rememberDesigns(). The designs still count for a masked binding whose column has since been
    // removed or rebound.
    return std::ranges::any_of(grid_.columns(),
                               [&](const auto* column) { return column->masked && shows(*column); }) ||
           std::ranges::any_of(designs_,
                               [&](const auto& design) { return design->masked && shows(*design); });
}

bool ColumnSet::allows(const QString& source) {
    const Cursor* table = grid_.source();
    // The tests stop at the first hit, so the callback behind defaults() runs only when the others
    // have failed.
    return (table && fieldPosition(*table, source)) || grid_.columnBoundTo(source) || designOf(source) ||
           entryFor(defaults(), source);
}

void ColumnSet::bind(SortingColumn& column, const QString& source) {
    // An unchanged binding stays out of `rebound_`, so dropDuplicates() does not take this column
    // for one that took the binding over.
    if (sameSource(column.controlSource, source))
        return;
    if (!allows(source))
        throw Error(kNameNotFound, QString("Sloupec nelze navázat na %1.").arg(source), source);
    // Must run before the column changes: it saves the design that is about to be overwritten, and
    // that of another column which shows `source` now.
    rememberDesigns();
    rebound_.push_back(column.number());
    if (const Design* design = designOf(source))
        return copyDesign(*design, column);

    // Kept in a local variable because `entry` points into it.
    const std::vector<ColumnEntry> listed = defaults();
    const ColumnEntry* entry = entryFor(listed, source);
    // A binding with neither design nor default entry is captioned with the part behind its last
    // dot: "sklad.cena" becomes "cena".
    assign(column, entry ? *entry : ColumnEntry{source.section(u'.', -1), {}, source});
}

void ColumnSet::assign(SortingColumn& column, const ColumnEntry& entry) {
    // Copying a new, empty design clears what the former binding left, such as its `compute`. It
    // has to come first, since it overwrites the binding, caption and picture too.
    copyDesign(Design(grid_), column);
    column.controlSource = entry.controlSource;
    column.header.caption = entry.caption;
    column.lcPopis = entry.description;
    column.picture = entry.picture;
}

void ColumnSet::dropDuplicates() {
    const std::vector<int> rebound = std::exchange(rebound_, {});
    for (SortingColumn* column : grid_.columns()) {
        const auto tookOver = [&](int number) {
            return sameSource(grid_.column(number).controlSource, column->controlSource);
        };
        // If columns 1 and 2 show A and B and bind() gives B to column 1, column 2 is emptied and
        // hidden. If the two swap bindings, both are in `rebound` and both stay.
        if (std::ranges::count(rebound, column->number()) == 0 && std::ranges::any_of(rebound, tookOver)) {
            assign(*column, {});
            column->setVisible(false);
        }
    }
}

void ColumnSet::remove(SortingColumn& column) {
    // Lets others() go on offering the binding after its column is gone.
    rememberDesigns();
    grid_.removeColumn(column);
}

std::vector<ColumnEntry> ColumnSet::shown() const {
    std::vector<ColumnEntry> entries;
    for (const GridColumn* each : grid_.columnsInOrder()) {
        const SortingColumn& column = grid_.column(each->number());
        if (column.isVisible() && column.llProperties && isBound(column))
            entries.push_back(entryOf(column));
    }
    return entries;
}

std::vector<ColumnEntry> ColumnSet::others() {
    rememberDesigns();
    const std::vector<ColumnEntry> chosen = shown();
    std::vector<ColumnEntry> entries;
    for (const auto& design : designs_) {
        if (design->llProperties && !entryFor(chosen, design->controlSource))
            entries.push_back(entryOf(*design));
    }
    for (const ColumnEntry& entry : defaults()) {
        // A chosen default needs no test against `chosen`: its column is bound, so
        // rememberDesigns() has given it a design.
        if (!designOf(entry.controlSource))
            entries.push_back({trim(entry.caption), trim(entry.description), trim(entry.controlSource)});
    }
    return entries;
}

SortingColumn& ColumnSet::spareColumn(const std::vector<ColumnEntry>& entries, int firstSpare) {
    const int count = grid_.columnCount();
    // The columns in front of the spares come last, and no column is taken from another entry.
    for (int step = 0; step < count; ++step) {
        // The search wraps round: with 5 columns and `firstSpare` 4 it tries 4, 5, 1, 2, 3.
        // `firstSpare` must be at least 1.
        SortingColumn& column = grid_.column((firstSpare - 1 + step) % count + 1);
        // Fixed columns are passed over, and so is a column bound to an entry that arrange() has
        // yet to reach.
        if (column.llProperties && !(isBound(column) && entryFor(entries, column.controlSource)))
            return column;
    }
    return grid_.addColumn();
}

SortingColumn& ColumnSet::showEntry(const ColumnEntry& entry, const std::vector<ColumnEntry>& entries,
                                    int firstSpare) {
    SortingColumn* column = grid_.columnBoundTo(trim(entry.controlSource));
    const bool takesSpare = !column;
    if (takesSpare) {
        column = &spareColumn(entries, firstSpare);
        if (const Design* design = designOf(entry.controlSource))
            copyDesign(*design, *column);
        else
            assign(*column, entry);
    } else {
        column->llFindBox = true;
        column->picture = entry.picture;
        // An entry can switch this on but not off.
        column->llFormat = column->llFormat || entry.llFormat.value_or(false);
    }
    column->header.caption = entry.caption;
    column->setVisible(true);
    if (entry.width > 0) {
        column->setWidth(entry.width);
    } else if (takesSpare) {
        // A spare column's old width belonged to other content, so it is measured anew, after a
        // refresh. A column that already had the binding keeps its width when the entry gives
        // none.
        grid_.refresh();
        column->setWidth(column->fittingWidth());
    }
    return *column;
}

void ColumnSet::arrange(const std::vector<ColumnEntry>& entries, const ColumnFonts& fonts, int firstSpare) {
    rememberDesigns();
    setRowFont(grid_, fonts.rows);
    for (SortingColumn* column : grid_.columns()) {
        // Fixed columns stay visible; the others are hidden until showEntry() shows those that are
        // wanted.
        column->setVisible(!column->llProperties);
        column->movable = column->llProperties;
        column->header.font = fonts.header;
    }
    // Entries follow the fixed columns: with `lncolfix` 2, the first one goes to position 3.
    int position = grid_.lncolfix;
    for (const ColumnEntry& entry : entries) {
        SortingColumn& column = showEntry(entry, entries, firstSpare);
        // Set again because spareColumn() may have added a column after the loop above.
        column.header.font = fonts.header;
        column.setColumnOrder(std::min(++position, grid_.columnCount()));
    }
    grid_.refresh();
}

}  // namespace dms
