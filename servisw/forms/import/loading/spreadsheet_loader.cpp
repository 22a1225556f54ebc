/*
 * Loads a workbook in stages: it is copied into the archive, the copy is read, and the rows of the
 * marked block are appended. Column A alone decides where the block begins and ends. MappedRows
 * converts the cells, whose columns the mapping gives by letters, and all fields take their
 * conversion from one target table. A sheet without a block ends the load before a row is
 * appended.
 */
#include "servisw/forms/import/loading/spreadsheet_loader.h"

#include "platform/office/xls_reader.h"
#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/values/leading_number.h"
#include "programs/general/cmy_func.h"
#include "servisw/forms/import/host_tables.h"

namespace dms {
namespace {

/// From this row on, a cell without text ends the search for the block.
constexpr int kLastRowOfHeading = 100;

/// "a.xls" is followed by "a_1.xls", and that by "a_2.xls".
QString nextArchiveName(const QString& name) {
    // The stem ends at the first dot, and all behind its first underscore gives way to the next
    // number: "a_5_b.xls" is followed by "a_6.xls".
    const QString stem = name.section(u'.', 0, 0);
    const Decimal number = leadingNumber(stem.section(u'_', 1), u'.') + 1;
    return stem.section(u'_', 0, 0) + '_' + number.toString() + name.mid(stem.size());
}

// True when the path is free for the copy, be it that nothing was there or that an older copy
// could be removed.
bool makesRoom(FileSystem& files, const QString& path) {
    try {
        if (files.isFile(path))
            files.remove(path);
        return true;
    } catch (const Error&) {
        return false;  // the copy takes another name
    }
}

QString archiveCopyOf(Context& context, const QString& source) {
    FileSystem& files = context.files();
    const QString folder = joinPath(context.configuration().cfn_systemroot, "106\\dosle\\");
    cmy_func(context).fvytdir(folder);

    // Read first: the source may be missing, or be the very file that has to make room.
    const QByteArray content = files.readAll(source);
    QString name = fileNameOf(source);
    // A source that is itself the archive file of this name ends the loop at once and is read
    // where it lies; otherwise makesRoom() would delete it.
    while (files.resolve(folder + name) != files.resolve(source)) {
        if (makesRoom(files, folder + name)) {
            files.writeAll(folder + name, content);
            break;
        }
        name = nextArchiveName(name);
    }
    return folder + name;
}

bool isBlockMark(const Value& cell) {
    return cell.is(Value::Type::Text) && cell.text().trimmed().compare("X", Qt::CaseInsensitive) == 0;
}

bool isBlank(const Value& cell) {
    return cell.isNull() || (cell.is(Value::Type::Text) && cell.isEmpty());
}

// Up to row 99 blank cells are skipped. From row 100 on the first blank one ends the search, while
// filled cells carry it further. A mark in row 5 gives row 6.
std::optional<int> firstRowOfBlock(const Sheet& sheet) {
    for (int row = 1;; ++row) {
        const Value cell = sheet.value(row, 1);
        if (isBlockMark(cell))
            return row + 1;
        if (row >= kLastRowOfHeading && isBlank(cell))
            return std::nullopt;
    }
}

// Gives 0 when the cell right behind the mark is blank or another mark; the load then succeeds
// without rows.
int rowsInBlock(const Sheet& sheet, int firstRow) {
    int row = firstRow;
    while (!isBlank(sheet.value(row, 1)) && !isBlockMark(sheet.value(row, 1)))
        ++row;
    return row - firstRow;
}

// Called from within append(), which adds the file, the row and the column to the error thrown
// here.
Value cellOf(const Sheet& sheet, int row, const QString& letters) {
    const int column = columnNumber(letters);
    if (column == 0)
        throw Error(kNameNotFound, "Sloupec sešitu se zadává písmeny, například A nebo AB.", letters);
    return sheet.value(row, column);
}

}  // namespace

std::optional<LoadCount> loadSpreadsheet(Context& context, const LoadRequest& request,
                                         ImportProgress& progress) {
    OpenTables tables(context.session);
    const Cursor& target = tables.use(context.dataPath(import_tables::kPreReceiptLines));
    MappedRows rows(context, request,
                    [&](const ImportField&) -> const Structure& { return target.structure(); });

    progress.beginStage(context.text("KVU436"));
    const QString copy = archiveCopyOf(context, request.path);
    progress.beginStage(context.text("KVU437"));
    const Sheet sheet = readXls(context.files(), copy);

    progress.beginStage(context.text("KVU438") + ' ' + QString::number(request.kind.fields.size()));
    const std::optional<int> first = firstRowOfBlock(sheet);
    if (!first)
        return std::nullopt;
    const int inBlock = rowsInBlock(sheet, *first);
    // A trial is bounded by the rows it reads, so rows without a key leave it with fewer than 100
    // loaded.
    const int count = request.trial ? std::min(inBlock, LoadRequest::kTrialRows) : inBlock;

    const QString label = context.text("KVU440");
    for (int done = 0; done < count;) {
        const int row = *first + done;
        rows.append(row, [&](const MappedRows::Column& column) { return cellOf(sheet, row, column.source); });
        // The loop has no step of its own: ++done moves it on, after the row at the old offset was
        // read.
        progress.advance(label, ++done, count);
    }
    // Committed here so that a failed write reaches the caller; the destructor would only log it.
    rows.finish();
    LoadCount loaded = rows.count();
    // A trial on a block of exactly 100 rows is complete, on one of 101 it is not.
    loaded.complete = count == inBlock;
    return loaded;
}

}  // namespace dms
