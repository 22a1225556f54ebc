#pragma once

#include <map>

#include "platform/office/workbook_writer.h"

namespace dms {

/// A rectangle of cells, its last row and column included.
struct CellRange {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;
};

/// A sheet held in memory, whose cells can be read, written and styled in any order. Rows and columns count
/// from 1. For a long list use writeWorkbook(), which holds one row at a time.
class Sheet {
public:
    explicit Sheet(QString name = SheetOptions{}.name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    /// The last row and column that hold a value or a style; 0 for an empty sheet.
    int rowCount() const;
    int columnCount() const { return columnCount_; }

    /// Null for an empty cell, wherever it lies.
    Value value(int row, int column) const;
    CellStyle style(int row, int column) const;
    /// In widths of a digit; 0 is the default width.
    double columnWidth(int column) const;

    /// These throw kInvalidArgument for a row or column below 1.
    void set(int row, int column, Value value);
    /// Lets `change` alter the style of each cell of the range.
    void restyle(const CellRange& range, const std::function<void(CellStyle&)>& change);
    void setColumnWidth(int column, double characters);
    /// Makes the range's columns as wide as their content inside the range.
    void autoFit(const CellRange& range);

    /// See SheetOptions.
    void printOnePageWide() { onePageWide_ = true; }

    /// As writeWorkbook() does.
    void save(FileSystem& files, const QString& path, WorkbookFormat format = WorkbookFormat::Xlsx) const;

private:
    struct Cell {
        Value value;
        int style = 0;
    };

    Cell& cell(int row, int column);

    QString name_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::vector<CellStyle> styles_{CellStyle{}};
    std::map<int, double> widths_;
    int columnCount_ = 0;
    bool onePageWide_ = false;
};

/// 1 for "A", 28 for "ab"; blanks around the letters do not count. 0 for any other text.
int columnNumber(const QString& letters);

}  // namespace dms
