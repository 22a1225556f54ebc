/*
 * Keeps cells in a map sorted by row and then by column, and their looks in a list of distinct
 * styles that cells name by position; position 0 is the plain style. The reading methods look
 * places up without creating them, while set() and restyle() go through cell(), which does create
 * them. save() replays the widths and cells into a SheetWriter.
 */
#include "platform/office/sheet.h"

#include "platform/values/error.h"

namespace dms {

int Sheet::rowCount() const {
    return cells_.empty() ? 0 : cells_.rbegin()->first.first;
}

Value Sheet::value(int row, int column) const {
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? Value() : found->second.value;
}

CellStyle Sheet::style(int row, int column) const {
    const auto found = cells_.find({row, column});
    return styles_[found == cells_.end() ? 0 : found->second.style];
}

double Sheet::columnWidth(int column) const {
    const auto found = widths_.find(column);
    return found == widths_.end() ? 0 : found->second;
}

void Sheet::set(int row, int column, Value value) {
    cell(row, column).value = std::move(value);
}

// Gives every place in the range a cell, so the sheet can grow by styling alone. The style is
// copied before the change because other cells may share it.
void Sheet::restyle(const CellRange& range, const std::function<void(CellStyle&)>& change) {
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            Cell& target = cell(row, column);
            CellStyle changed = styles_[target.style];
            change(changed);
            target.style = internStyle(styles_, changed);
        }
    }
}

void Sheet::setColumnWidth(int column, double characters) {
    if (column < 1)
        throw Error(kInvalidArgument, "Sloupce listu se číslují od 1.");
    widths_[column] = characters;
}

// A column with nothing to show inside the range keeps the width it had.
void Sheet::autoFit(const CellRange& range) {
    for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
        double widest = 0;
        for (int row = range.firstRow; row <= range.lastRow; ++row)
            widest = std::max(widest, fittingWidth(value(row, column), style(row, column)));
        if (widest > 0)
            setColumnWidth(column, widest);
    }
}

void Sheet::save(FileSystem& files, const QString& path, WorkbookFormat format) const {
    writeWorkbook(files, path, format, {.name = name_, .onePageWide = onePageWide_},
                  [this](SheetWriter& writer) {
                      for (const auto& [column, width] : widths_)
                          writer.setColumnWidth(column, width);
                      // put() refuses a row above the last one written; the order of the map
                      // guarantees that none comes.
                      for (const auto& [place, content] : cells_)
                          writer.put(place.first, place.second, content.value, styles_[content.style]);
                  });
}

Sheet::Cell& Sheet::cell(int row, int column) {
    if (row < 1 || column < 1)
        throw Error(kInvalidArgument, "Řádky a sloupce listu se číslují od 1.");
    columnCount_ = std::max(columnCount_, column);
    return cells_[{row, column}];
}

// Counts in base 26 without a zero: "AB" is 1 * 26 + 2 = 28. Three letters end at 18,278, so the
// sum cannot overflow.
int columnNumber(const QString& letters) {
    const QString capitals = letters.trimmed().toUpper();
    if (capitals.size() > 3)
        return 0;
    int number = 0;
    for (const QChar letter : capitals) {
        if (letter < u'A' || letter > u'Z')
            return 0;
        number = number * 26 + (letter.unicode() - u'A' + 1);
    }
    return number;
}

}  // namespace dms
