/*
 * Reads a sheet in two passes over the same file. FreeXL delivers the plain cells; Extras walks
 * the raw records for the rest, and its cells are set last so that they win. The constructor of
 * Extras reads the globals, which list the sheets and where each begins, and addCells() then walks
 * the one chosen. In Extras, damaged records end a walk or read as zeros, whereas an error from
 * FreeXL throws.
 */
#include "platform/office/xls_reader.h"

#include <freexl.h>
#include <QFile>
#include <QScopeGuard>
#include <bit>
#include <cmath>

#include "platform/office/biff.h"
#include "platform/values/code_page.h"
#include "platform/values/error.h"

namespace dms {
namespace {

Error unreadable(const QString& path) {
    return Error(kReadFailed,
                 QString("Soubor %1 není sešit XLS, je poškozen nebo je chráněn heslem.").arg(path), path);
}

// A sum of 0.1 and 0.2, held as 0.30000000000000004, becomes 0.3. Infinity and NaN become null.
Value numberValue(double number) {
    // Fifteen digits are what a spreadsheet shows; the rest is the noise of its arithmetic.
    return std::isfinite(number) ? Value(Decimal::fromDouble(QString::number(number, 'g', 15).toDouble()))
                                 : Value();
}

Value valueOf(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT:
            return cell.value.int_value;
        case FREEXL_CELL_DOUBLE:
            return numberValue(cell.value.double_value);
        case FREEXL_CELL_DATE:
            return QDate::fromString(cell.value.text_value, Qt::ISODate);
        case FREEXL_CELL_DATETIME:
            return QDateTime::fromString(cell.value.text_value, "yyyy-MM-dd HH:mm:ss");
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_TIME:
            return cell.value.text_value;
        default:
            return {};
    }
}

/// Reads from the records what FreeXL passes over: which sheet is in front, logical cells, and the results
/// of formulas.
class Extras {
public:
    // The globals stand at the start of the stream. Entries keep the order of the file, so that a
    // sheet is found by its index. Byte 5 of an entry is 0 for a sheet of cells.
    explicit Extras(biff::Stream stream) : stream_(std::move(stream)) {
        walk(0, [this](int type, QByteArrayView data) {
            if (type == biff::kWorkbookWindow)
                activeEntry_ = at<quint16>(data, 10);
            else if (type == biff::kSheetEntry)
                entries_.push_back({at<quint32>(data, 0), at<quint8>(data, 5) == 0});
            else if (type == biff::kCodePage && at<quint16>(data, 0) == 1252)
                codePage_ = CodePage::Windows1252;
        });
    }

    int activeSheet() const { return activeEntry_ < std::ssize(entries_) ? activeEntry_ : 0; }

    void addCells(int sheetIndex, Sheet& sheet) const {
        if (sheetIndex >= std::ssize(entries_) || !entries_[sheetIndex].holdsCells)
            return;
        // Row and column outlive each record because the text result of a formula comes in a later
        // one that does not name its place.
        int row = 1;
        int column = 1;
        walk(entries_[sheetIndex].offset, [&](int type, QByteArrayView data) {
            if (type == biff::kFormula || type == biff::kLogicalCell) {
                row = at<quint16>(data, 0) + 1;
                column = at<quint16>(data, 2) + 1;
            }
            // A nonzero byte 7 marks an error code, not a logical value.
            if (type == biff::kLogicalCell && at<quint8>(data, 7) == 0)
                sheet.set(row, column, at<quint8>(data, 6) != 0);
            else if (type == biff::kFormula)
                sheet.set(row, column, formulaResult(data));
            else if (type == biff::kFormulaText)
                sheet.set(row, column, text(data));
        });
    }

private:
    struct Entry {
        quint32 offset;
        bool holdsCells;
    };

    /// 0 beyond the record's end.
    template <typename T>
    static T at(QByteArrayView data, qsizetype offset) {
        return offset + qsizetype{sizeof(T)} <= data.size() ? qFromLittleEndian<T>(data.data() + offset)
                                                            : T{};
    }

    /// The records of the substream that begins at `offset`, without those of the charts inside it.
    void walk(qsizetype offset, const std::function<void(int type, QByteArrayView data)>& visit) const {
        // A record is a header of four bytes, type and size, and then its content; a size beyond
        // the end is cut to what is left. Depth is 1 inside the wanted substream, 2 or more in a
        // chart within it, and 0 at the closing kEnd or when no kBegin stands at `offset`. Each
        // turn moves on by at least four bytes, so the loop ends.
        const QByteArrayView all = stream_.records;
        for (int depth = 0; offset + 4 <= all.size();) {
            const int type = at<quint16>(all, offset);
            const qsizetype size = std::min<qsizetype>(at<quint16>(all, offset + 2), all.size() - offset - 4);
            depth += (type == biff::kBegin) - (type == biff::kEnd);
            if (depth <= 0)
                return;
            if (depth == 1)
                visit(type, all.sliced(offset + 4, size));
            offset += 4 + size;
        }
    }

    /// A text result follows in a record of its own.
    static Value formulaResult(QByteArrayView data) {
        // The result fills the eight bytes from 6. With 0xFFFF in the last two it is no number:
        // byte 6 then tells the kind, 1 being logical with its value in byte 8. Texts and errors
        // come out null here.
        if (at<quint16>(data, 12) != 0xFFFF)
            return numberValue(std::bit_cast<double>(at<quint64>(data, 6)));
        return at<quint8>(data, 6) == 1 ? Value(at<quint8>(data, 8) != 0) : Value();
    }

    // Version 5 has two bytes of length before the characters, version 8 a byte of flags as well.
    // If its lowest bit is set, UTF-16 follows; otherwise only the low bytes are stored, which is
    // just what Latin-1 decodes.
    QString text(QByteArrayView data) const {
        const qsizetype start = stream_.version == biff::Version::Five ? 2 : 3;
        if (data.size() < start)
            return {};
        const QByteArrayView characters = data.sliced(start);
        if (stream_.version == biff::Version::Five)
            return decode(characters, codePage_);
        if ((at<quint8>(data, 2) & 1) == 0)
            return QString::fromLatin1(characters);
        QString wide;
        for (qsizetype i = 0; i + 1 < characters.size(); i += 2)
            wide += QChar(at<quint16>(characters, i));
        return wide;
    }

    biff::Stream stream_;
    std::vector<Entry> entries_;
    int activeEntry_ = 0;
    CodePage codePage_ = CodePage::Windows1250;
};

}  // namespace

Sheet readXls(FileSystem& files, const QString& path, WhichSheet which) {
    // The oldest workbooks are a bare stream of one sheet; FreeXL reads those too.
    const Extras extras(biff::fromCompoundFile(files.readAll(path)).value_or(biff::Stream{}));
    const auto index = static_cast<unsigned short>(which == WhichSheet::Active ? extras.activeSheet() : 0);

    const void* workbook = nullptr;
    // Set up before the file is opened, so that the workbook is closed whichever check() throws.
    // The reference lets it see the handle that freexl_open() stores later.
    const auto closing = qScopeGuard([&] { freexl_close(workbook); });
    const auto check = [&](int result) {
        if (result != FREEXL_OK)
            throw unreadable(path);
    };
    check(freexl_open(QFile::encodeName(files.resolve(path)).constData(), &workbook));
    unsigned protection = 0;
    check(freexl_get_info(workbook, FREEXL_BIFF_PASSWORD, &protection));
    if (protection == FREEXL_BIFF_OBFUSCATED)
        throw unreadable(path);

    const char* name = nullptr;
    unsigned rows = 0;
    unsigned short columns = 0;
    check(freexl_get_worksheet_name(workbook, index, &name));
    // Dimensions and cell values refer to the selected sheet, so this comes before both.
    check(freexl_select_active_worksheet(workbook, index));
    check(freexl_worksheet_dimensions(workbook, &rows, &columns));

    Sheet sheet(QString::fromUtf8(name));
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell{};
            check(freexl_get_cell_value(workbook, row, column, &cell));
            // Null cells are not set, so empty rows at the end do not stretch rowCount().
            if (Value value = valueOf(cell); !value.isNull())
                sheet.set(static_cast<int>(row) + 1, column + 1, std::move(value));
        }
    }
    extras.addCells(index, sheet);
    return sheet;
}

}  // namespace dms
