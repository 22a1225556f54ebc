#pragma once

#include "platform/suite/context.h"
#include "programs/workshop/replacements.h"

namespace dms {

/// The general functions that a form carries as a member: `cmy_func Cmy_func{context()};`. They work in that
/// form's data session.
class cmy_func {
public:
    /// The modes of zaokr().
    enum Rounding { kToTenths = 1, kToHalves = 2, kToWhole = 3 };

    explicit cmy_func(Context& context) : context_(context) {}

    /// The birth date in a birth number without its slash; empty when the number is not valid.
    QDate dn_from_rc(const QString& birthNumber) const;

    /// Whether two table files have the same fields, in any order. Throws when either is missing or no table.
    bool compstru(const QString& first, const QString& second) const;
    /// Whether the file opens as a table.
    bool isdbf(const QString& path) const;

    /// Makes the folder and its missing parents. Gives 1 when the path is not valid, else 0; any other
    /// failure throws.
    int fvytdir(const QString& folder);

    /// See the procedure of this name.
    int cmessagebox(const QString& title, const QString& message, int icon, const QString& buttons,
                    int defaultButton = 1, const QString& iconFile = {}) const;

    /// All parts that replacements in the current warehouse connect with this one, itself first.
    RelatedParts load_nahr(const QString& part) const;
    /// The input mask for quantities of a stock item. SKLAD, MJED and SKARTY must be open.
    QString ks_mask(qint64 poloz_id) const;

    /// Rounds an amount; halves go away from zero. Throws kInvalidArgument for a mode that is no Rounding.
    static Decimal zaokr(const Decimal& amount, int mode);
    /// In mode 0 as bezdiakr(); other modes change nothing.
    static QString fdia(const QString& text, int mode = 0);
    /// See DtoXml().
    static QString dtoxml(QDate date);
    /// See the procedure of this name.
    static QDate date_conv(const QString& text, int mode);
    /// See amountInWords().
    static QString fslovy(const Decimal& amount, bool llhalere = false);

    /// Writes the visible rows of a cursor, under its field names, to the sheet "Report" of a new workbook.
    /// Shows nothing: when the file cannot be written, the error is logged and the answer is false.
    bool cursortoxlsx(const QString& alias, const QString& path, bool llNoheader = false) const;

    /// Deletes the folder's files that fit the mask and are dated before today minus `days`. The cursor
    /// `cDir`, which lists the files as they were found, stays open and selected. A file that cannot be
    /// deleted does not keep the others; its error is thrown at the end.
    void clear_dir(const QString& folder, int days = 0, const QString& mask = "*.*");

    /// The error hook: an invalid path sets `llInvalid`, any other error is thrown on.
    void Error(const dms::Error& error);

    bool llInvalid = false;

private:
    Context& context_;
};

}  // namespace dms
