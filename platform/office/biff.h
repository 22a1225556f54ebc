#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <optional>

// The records of a binary workbook, and the compound file that holds their stream.
namespace dms::biff {

enum class Version { Five, Eight };

enum RecordType : quint16 {
    kFormula = 0x0006,
    kEnd = 0x000A,
    kDateMode = 0x0022,
    kFont = 0x0031,
    kContinue = 0x003C,
    kWorkbookWindow = 0x003D,
    kCodePage = 0x0042,
    kColumnInfo = 0x007D,
    kSheetFlags = 0x0081,
    kSheetEntry = 0x0085,
    kPalette = 0x0092,
    kPageSetup = 0x00A1,
    kCellFormat = 0x00E0,
    kSharedTexts = 0x00FC,
    kSharedTextCell = 0x00FD,
    kDimensions = 0x0200,
    kBlankCell = 0x0201,
    kNumberCell = 0x0203,
    kTextCell = 0x0204,
    kLogicalCell = 0x0205,
    kFormulaText = 0x0207,
    kSheetWindow = 0x023E,
    kStyle = 0x0293,
    kNumberFormat = 0x041E,
    kBegin = 0x0809,
};

/// The content of one record, built from left to right.
class Fields {
public:
    Fields& u8(int value) { return add(static_cast<quint8>(value)); }
    Fields& u16(int value) { return add(static_cast<quint16>(value)); }
    Fields& u32(quint32 value) { return add(value); }
    Fields& number(double value) { return add(value); }
    Fields& utf16(QStringView text);
    /// Behind a length of one byte, or of two.
    Fields& shortText(const QString& text, Version version);
    Fields& longText(const QString& text, Version version);

    qsizetype size() const { return bytes_.size(); }
    /// Adds the record to a stream.
    void appendTo(QByteArray& stream, RecordType type) const;

private:
    template <typename T>
    Fields& add(T value) {
        char little[sizeof value];
        qToLittleEndian(value, little);
        bytes_.append(little, sizeof little);
        return *this;
    }
    Fields& characters(const QString& text, Version version);

    QByteArray bytes_;
};

struct Stream {
    Version version;
    QByteArray records;
};

QByteArray toCompoundFile(const Stream& stream);
/// Nothing when the bytes are no compound file or hold no workbook.
std::optional<Stream> fromCompoundFile(const QByteArray& file);

}  // namespace dms::biff
