/*
 * Writes the binary workbook in one go, once `fill` is done. XlsWriter collects cells and distinct
 * texts through the functions that SheetWriter calls; stream() then picks version 5 or 8 and lays
 * down the globals (fonts, formats, palette, the sheet's entry and, in version 8, the texts),
 * followed by the sheet's own records. Cells name their style by number, so the order in which
 * StyleRecords writes must agree with kFirstFont and kFirstCellFormat. The file is touched only
 * after all this has succeeded.
 */
#include "platform/office/xls_writer.h"

#include <QHash>
#include <deque>

#include "platform/office/biff.h"
#include "platform/values/code_page.h"

namespace dms {
namespace {

using biff::Fields;
using biff::Version;

constexpr int kVersionFiveRows = 16'384;
constexpr int kVersionFiveText = 255;
constexpr qsizetype kLongestRecord = 8224;
/// Every workbook begins with four fonts (there is no font 4) and fifteen formats of its built-in styles.
constexpr int kFirstFont = 5;
constexpr int kFirstCellFormat = 15;
constexpr int kFirstNumberFormat = 164;
constexpr int kTextNumberFormat = 49;
/// The palette holds colours 8 to 63; we leave black and white where they are.
constexpr int kPaletteSize = 56;
constexpr int kFirstPaletteColour = 8;
constexpr quint32 kAutomaticColour = 64;

void appendBegin(QByteArray& stream, Version version, int kind) {
    Fields fields;
    fields.u16(version == Version::Five ? 0x0500 : 0x0600).u16(kind).u16(0x0DBB).u16(0x07CC);
    if (version == Version::Eight)
        fields.u32(0).u32(6);
    fields.appendTo(stream, biff::kBegin);
}

/// The fonts, number formats, cell formats and palette of a workbook.
class StyleRecords {
public:
    StyleRecords(const std::vector<CellStyle>& styles, Version version)
        : styles_(styles), version_(version) {}

    void appendTo(QByteArray& stream) {
        for (int i = 0; i < 4; ++i)
            font(styles_.front()).appendTo(stream, biff::kFont);
        // One font for each style, even where two are alike, so that its number follows from the
        // style's position: position 2 has font 5 + 2 = 7.
        for (const CellStyle& style : styles_)
            font(style).appendTo(stream, biff::kFont);

        // Built aside because cellFormat() fills numberFormats_ and colours_ as it goes. The
        // number formats have to be known before they are written ahead of the cell formats, and
        // the palette is complete only after the last of these.
        QByteArray cellFormats;
        for (int i = 0; i < kFirstCellFormat; ++i)
            cellFormat(styles_.front(), 0, true).appendTo(cellFormats, biff::kCellFormat);
        for (int i = 0; i < std::ssize(styles_); ++i)
            cellFormat(styles_[i], kFirstFont + i, false).appendTo(cellFormats, biff::kCellFormat);

        for (int i = 0; i < numberFormats_.size(); ++i) {
            Fields fields;
            fields.u16(kFirstNumberFormat + i);
            (version_ == Version::Five ? fields.shortText(numberFormats_[i], version_)
                                       : fields.longText(numberFormats_[i], version_))
                .appendTo(stream, biff::kNumberFormat);
        }
        stream += cellFormats;
        Fields().u16(0x8000).u8(0).u8(0xFF).appendTo(stream, biff::kStyle);
        palette().appendTo(stream, biff::kPalette);
    }

private:
    // The size is stored in twentieths of a point: 10 becomes 200. The cut to 31 characters keeps
    // the name within its one-byte length.
    Fields font(const CellStyle& style) const {
        constexpr int kEasternEuropean = 238;
        return Fields()
            .u16(style.fontSize * 20)
            .u16(style.italic ? 2 : 0)
            .u16(0x7FFF)
            .u16(style.bold ? 700 : 400)
            .u16(0)
            .u8(style.underline)
            .u8(0)
            .u8(kEasternEuropean)
            .u8(0)
            .shortText(style.fontName.left(31), version_);
    }

    Fields cellFormat(const CellStyle& style, int font, bool builtIn) {
        const quint32 line = style.border;
        const quint32 lineColour = style.border ? kAutomaticColour : 0;
        const quint32 solid = style.fill.has_value();
        // The shift binds before the |: colour 64 with background 65 gives 64 + 65 * 128 = 8384.
        // The sum stays within 14 bits, so version 8 can store it in two bytes and version 5 can
        // put more above it.
        const quint32 fill = (style.fill ? colour(*style.fill) : kAutomaticColour) | (kAutomaticColour + 1)
                                                                                         << 7;
        const int attributesUsed = builtIn ? 0 : 0xFC;

        Fields fields;
        fields.u16(font).u16(numberFormat(style.numberFormat)).u16(builtIn ? 0xFFF5 : 0x0001);
        // Three fields share the byte: centred, wrapped and at the bottom make 2 + 8 + 32 = 42.
        // The numbers are those of the enumerators, so their order in CellStyle must not change.
        fields.u8(static_cast<int>(style.horizontal) | style.wrap << 3 |
                  static_cast<int>(style.vertical) << 4);
        // Version 5 puts the line of one side beside the fill and the other three into the second
        // word. A colour takes seven bits; 64 << 25 reaches the top bit, which needs the unsigned
        // type.
        if (version_ == Version::Five)
            return fields.u8(attributesUsed)
                .u32(fill | solid << 16 | line << 22 | lineColour << 25)
                .u32(line | line << 3 | line << 6 | lineColour << 9 | lineColour << 16 | lineColour << 23);
        // Multiplying by 0x1111 repeats the line in four groups of four bits, one for each side.
        return fields.u16(0)
            .u8(attributesUsed)
            .u32(line * 0x1111 | lineColour << 16 | lineColour << 23)
            .u32(lineColour | lineColour << 7 | solid << 26)
            .u16(static_cast<int>(fill));
    }

    // Other formats are numbered in the order of first use: the first gets 164, the second 165.
    int numberFormat(const QString& text) {
        if (text.isEmpty())
            return 0;
        if (text == u"@")
            return kTextNumberFormat;
        if (!numberFormats_.contains(text))
            numberFormats_ << text;
        return kFirstNumberFormat + static_cast<int>(numberFormats_.indexOf(text));
    }

    /// Once the palette is full, further fills come out white.
    quint32 colour(quint32 rgb) {
        if (!colours_.contains(rgb) && colours_.size() < kPaletteSize)
            colours_ << rgb;
        return kFirstPaletteColour + (colours_.contains(rgb) ? colours_.indexOf(rgb) : 1);
    }

    Fields palette() const {
        Fields fields;
        fields.u16(kPaletteSize);
        for (int i = 0; i < kPaletteSize; ++i) {
            const int rgb = static_cast<int>(colours_.value(i, 0xFFFFFF));
            fields.u8(rgb >> 16).u8(rgb >> 8).u8(rgb).u8(0);
        }
        return fields;
    }

    const std::vector<CellStyle>& styles_;
    Version version_;
    QStringList numberFormats_;
    QList<quint32> colours_{0x000000, 0xFFFFFF};
};

/// The table of version 8's texts. It runs on through continuation records; a text may be split between its
/// characters, and then says again how they are stored.
void appendSharedTexts(QByteArray& stream, const QStringList& texts, quint32 uses) {
    biff::RecordType type = biff::kSharedTexts;
    Fields record;
    const auto beginNext = [&] {
        std::exchange(record, {}).appendTo(stream, std::exchange(type, biff::kContinue));
    };

    record.u32(uses).u32(static_cast<quint32>(texts.size()));
    for (QStringView rest : texts) {
        // The length, the flag and the first character of a text stay in one record: 2 + 1 + 4
        // bytes, the 4 for a surrogate pair.
        constexpr int kLengthAndFirstCharacter = 7;
        if (record.size() + kLengthAndFirstCharacter > kLongestRecord)
            beginNext();
        record.u16(static_cast<int>(rest.size()));
        while (true) {
            record.u8(1);
            qsizetype fitting = std::min(rest.size(), (kLongestRecord - record.size()) / 2);
            // Keeps a surrogate pair together. At least two units fit wherever a text is begun or
            // continued, so one remains and the loop moves on.
            if (fitting < rest.size() && rest[fitting].isLowSurrogate())
                --fitting;
            record.utf16(rest.first(fitting));
            rest = rest.sliced(fitting);
            if (rest.isEmpty())
                break;
            beginNext();
        }
    }
    record.appendTo(stream, type);
}

/// Keeps the cells until the last one has shown which version they need.
class XlsWriter final : public SheetWriter {
public:
    explicit XlsWriter(const SheetOptions& options)
        : SheetWriter(options, {.rows = 65'536, .columns = 256}) {}

    biff::Stream stream() const {
        const Version version = fitsVersionFive() ? Version::Five : Version::Eight;
        // The globals name the place where the sheet begins, which is their own length.
        const auto sheetOffset = static_cast<quint32>(globals(version, 0).size());
        // The second run gives globals of the same length as the first, because the offset takes
        // four bytes whatever its value.
        return {version, globals(version, sheetOffset) + sheet(version)};
    }

private:
    struct Cell {
        biff::RecordType type;
        quint16 row;
        quint16 column;
        quint16 style;
        double content;  ///< the number, the logical value, or the text's position
    };

    // Equal texts share a position: one written three times adds 1 to texts_ and 3 to textCells_.
    void writeText(int row, int column, const QString& text, int style) override {
        auto position = textPositions_.constFind(text);
        if (position == textPositions_.cend()) {
            position = textPositions_.insert(text, static_cast<int>(texts_.size()));
            texts_ << text;
        }
        ++textCells_;
        add(biff::kTextCell, row, column, style, *position);
    }
    void writeNumber(int row, int column, double number, int style) override {
        add(biff::kNumberCell, row, column, style, number);
    }
    void writeLogical(int row, int column, bool logical, int style) override {
        add(biff::kLogicalCell, row, column, style, logical);
    }
    void writeBlank(int row, int column, int style) override { add(biff::kBlankCell, row, column, style, 0); }

    // Narrowing the place loses nothing: SheetWriter has checked it against the limits above,
    // which end at 65,535 and 255 when counted from 0.
    void add(biff::RecordType type, int row, int column, int style, double content) {
        cells_.push_back({type, static_cast<quint16>(row), static_cast<quint16>(column),
                          static_cast<quint16>(kFirstCellFormat + style), content});
    }

    // Rows arrive from the top down, so the last cell lies in the last row. Rows at the end that
    // wrote no cell do not count.
    int rowCount() const { return cells_.empty() ? 0 : cells_.back().row + 1; }

    // Characters that the code page lacks do not survive the round trip through encode() and
    // decode(). One such text moves the whole workbook to version 8.
    bool fitsVersionFive() const {
        const auto fits = [](const QString& text) {
            return text.size() <= kVersionFiveText && decode(encode(text)) == text;
        };
        return rowCount() <= kVersionFiveRows && fits(sheetName()) && std::ranges::all_of(texts_, fits);
    }

    QByteArray globals(Version version, quint32 sheetOffset) const {
        QByteArray stream;
        appendBegin(stream, version, 0x0005);
        Fields().u16(version == Version::Five ? 1250 : 1200).appendTo(stream, biff::kCodePage);
        Fields window;
        // The sixth field, at byte 10, names the sheet in front: 0, the only one. The reader looks
        // for it there.
        window.u16(240).u16(120).u16(18'000).u16(10'000).u16(0x0038).u16(0).u16(0).u16(1).u16(600);
        window.appendTo(stream, biff::kWorkbookWindow);
        Fields().u16(0).appendTo(stream, biff::kDateMode);
        StyleRecords(styles(), version).appendTo(stream);
        Fields().u32(sheetOffset).u16(0).shortText(sheetName(), version).appendTo(stream, biff::kSheetEntry);
        if (version == Version::Eight)
            appendSharedTexts(stream, texts_, textCells_);
        Fields().appendTo(stream, biff::kEnd);
        return stream;
    }

    QByteArray sheet(Version version) const {
        QByteArray stream;
        appendBegin(stream, version, 0x0010);
        if (options().onePageWide)
            appendOnePageWide(stream);
        int columnCount = 0;
        for (const Column& column : columns()) {
            constexpr double kDefaultWidth = 9;
            // Widths are stored in 1/256 of a digit: 9 becomes 2304. The widest column, 255, makes
            // 65,280 and still fits into two bytes.
            const int width = qRound((column.width > 0 ? column.width : kDefaultWidth) * 256);
            Fields info;
            info.u16(columnCount).u16(columnCount).u16(width).u16(kFirstCellFormat + column.style).u32(0);
            info.appendTo(stream, biff::kColumnInfo);
            ++columnCount;
        }

        // Rows and columns are given as the first and one past the last. Version 8 has four bytes
        // for a row, since the 65,536 of a full sheet would not fit into two.
        Fields dimensions;
        (version == Version::Five ? dimensions.u16(0).u16(rowCount()) : dimensions.u32(0).u32(rowCount()))
            .u16(0)
            .u16(columnCount)
            .u16(0)
            .appendTo(stream, biff::kDimensions);
        for (const Cell& cell : cells_)
            appendCell(stream, cell, version);

        Fields window;
        window.u16(0x06B6).u16(0).u16(0);
        (version == Version::Five ? window.u32(0) : window.u32(kAutomaticColour).u32(0).u32(0))
            .appendTo(stream, biff::kSheetWindow);
        Fields().appendTo(stream, biff::kEnd);
        return stream;
    }

    static void appendOnePageWide(QByteArray& stream) {
        Fields().u16(0x05C1).appendTo(stream, biff::kSheetFlags);
        Fields setup;
        setup.u16(kPaperA4).u16(100).u16(1);  // paper, scale, first page number
        setup.u16(1).u16(0).u16(0x0002);      // one page wide, any number high, upright
        setup.u16(600).u16(600).number(0.5).number(0.5).u16(1).appendTo(stream, biff::kPageSetup);
    }

    // Row, column and format come first, six bytes for every kind, and a blank cell ends there. In
    // version 5 a text stands in its cell; in version 8 the cell has only its position in the
    // shared table, so the type of the record changes too.
    void appendCell(QByteArray& stream, const Cell& cell, Version version) const {
        Fields fields;
        fields.u16(cell.row).u16(cell.column).u16(cell.style);
        biff::RecordType type = cell.type;
        if (type == biff::kNumberCell) {
            fields.number(cell.content);
        } else if (type == biff::kLogicalCell) {
            // The second byte says that the first is a logical value and not an error code.
            fields.u8(cell.content != 0).u8(0);
        } else if (type == biff::kTextCell && version == Version::Five) {
            fields.longText(texts_[static_cast<qsizetype>(cell.content)], version);
        } else if (type == biff::kTextCell) {
            type = biff::kSharedTextCell;
            fields.u32(static_cast<quint32>(cell.content));
        }
        fields.appendTo(stream, type);
    }

    std::deque<Cell> cells_;
    QStringList texts_;
    QHash<QString, int> textPositions_;
    quint32 textCells_ = 0;
};

}  // namespace

void writeXls(FileSystem& files, const QString& path, const SheetOptions& options,
              const std::function<void(SheetWriter&)>& fill) {
    XlsWriter writer(options);
    fill(writer);
    files.writeAll(path, biff::toCompoundFile(writer.stream()));
}

}  // namespace dms
