#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/office/cell_style.h"
#include "platform/os/file_system.h"
#include "platform/values/value.h"

namespace dms {

enum class WorkbookFormat {
    /// Up to 1,048,576 rows, written in constant memory.
    Xlsx,
    /// The binary workbook, up to 65,536 rows of 256 columns. It is version 5 where that can carry the
    /// content (16,384 rows, texts of 255 characters of code page 1250), and version 8 otherwise.
    Xls,
};

struct SheetOptions {
    QString name = QStringLiteral("List1");
    /// Makes each column that was given no width as wide as its content.
    bool autoFit = false;
    /// Has the sheet printed on A4, shrunk to the width of one page.
    bool onePageWide = false;
};

/// Takes the cells of one sheet from the top down. Rows and columns count from 1.
///
/// A text is always stored as text, without its trailing blanks: it never becomes a number or a formula.
/// Numbers, dates and logical values keep their type, but for those that a spreadsheet would falsify (more
/// than 15 whole digits, a date before March 1900), which become text. Null, an empty date and bytes leave
/// the cell empty. A cell outside the format's limits, or a text longer than 32,767 characters, throws
/// kInvalidArgument.
class SheetWriter {
public:
    virtual ~SheetWriter() = default;

    /// Fills the row below the last one written, from its first column.
    void addRow(std::span<const Value> values);
    void addRow(const QStringList& texts);
    /// Writes one cell; its row must not lie above the last one written.
    void put(int row, int column, const Value& value, const CellStyle& style);

    /// The style of the cells that addRow() writes into the column from now on, and of its empty cells.
    void setColumnStyle(int column, const CellStyle& style);
    /// In widths of a digit; at any time.
    void setColumnWidth(int column, double characters);

protected:
    static constexpr int kPaperA4 = 9;

    struct Limits {
        int rows;
        int columns;
    };
    struct Column {
        double width = 0;  ///< 0: the default
        int style = 0;
    };

    SheetWriter(const SheetOptions& options, Limits limits);

    const SheetOptions& options() const { return options_; }
    /// The name as a sheet may bear it.
    QString sheetName() const;
    /// Every style in use; cells and columns name them by position. The first is the plain one.
    const std::vector<CellStyle>& styles() const { return styles_; }
    std::vector<Column> columns() const;

    // Rows and columns count from 0 here. Dates arrive as the spreadsheet's day numbers.
    virtual void writeText(int row, int column, const QString& text, int style) = 0;
    virtual void writeNumber(int row, int column, double number, int style) = 0;
    virtual void writeLogical(int row, int column, bool logical, int style) = 0;
    virtual void writeBlank(int row, int column, int style) = 0;

private:
    int withDefaultFormat(int style, const QString& numberFormat);
    void reach(int column);
    void write(int row, int column, const Value& value, int style);
    void writeMoment(int row, int column, const Value& value, int style);

    SheetOptions options_;
    Limits limits_;
    std::vector<CellStyle> styles_{CellStyle{}};
    std::vector<Column> columns_;
    std::vector<double> contentWidths_;
    int lastRow_ = 0;
};

/// Writes a workbook of one sheet, which `fill` fills. An existing file is replaced only by a complete new
/// one: when `fill` or a write throws, it stays as it was.
void writeWorkbook(FileSystem& files, const QString& path, WorkbookFormat format, const SheetOptions& options,
                   const std::function<void(SheetWriter&)>& fill);

/// The width, in digits of the plain style, that shows the value in full.
double fittingWidth(const Value& value, const CellStyle& style);

}  // namespace dms
