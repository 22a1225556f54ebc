/*
 * Gathers the general helpers a form uses: comparing table files, making and clearing folders,
 * quantity masks, rounding, text conversion and workbook export. Several only pass on to free
 * functions. The others work in the data session of the context, so cursors they look up or create
 * are the form's own. Folder errors go through Error(), which either throws on or records an
 * invalid path in `llInvalid`; fvytdir() resets that flag at its start and reads it at its end.
 */
#include "programs/general/cmy_func.h"

#include <QRegularExpression>
#include <limits>
#include <set>

#include "platform/office/workbook_writer.h"
#include "platform/os/paths.h"
#include "platform/values/text.h"
#include "programs/forms/cdotaz1.h"
#include "programs/money/amount_words.h"
#include "programs/money/rounding.h"
#include "programs/texts/date_texts.h"
#include "programs/texts/letters.h"

namespace dms {
namespace {

// Names that agree this far count as the same: "delivery_date" and "delivery_day" both become
// "delivery_d".
constexpr int kComparedNameLength = 10;
constexpr int kUnknownUnitDecimals = 2;

/// Read in a session of its own, where no alias of the caller's is in the way.
Structure structureOfFile(TableEngine& engine, const QString& path) {
    DataSession session(engine);
    return session.open(path, {.readOnly = true}).structure();
}

auto unorderedFields(const Structure& structure) {
    // Sorted, so the order of the fields in the file does not matter. A multiset, because two
    // names can become equal when cut, and their number must still agree.
    std::multiset<std::tuple<QString, FieldType, int, int, bool>> fields;
    for (const Field& field : structure)
        fields.emplace(field.name.left(kComparedNameLength), field.type, field.width, field.decimals,
                       field.nullable);
    return fields;
}

const QRegularExpression& pathSeparator() {
    static const QRegularExpression kSeparator(R"([\\/])");
    return kSeparator;
}

/// The folders are shared with workstations that allow fewer characters in a name than this one may.
void requireValidNames(const QString& path) {
    static const QRegularExpression kDrive("^[A-Za-z]:");
    // The drive is no name and is taken off first. Empty parts, from doubled or leading
    // separators, are skipped.
    for (const QString& name : QString(path).remove(kDrive).split(pathSeparator(), Qt::SkipEmptyParts)) {
        if (name != "." && name != ".." && !isValidFileName(name))
            throw Error(kInvalidPath, QString("Cesta %1 není platná.").arg(path), path);
    }
}

std::optional<Value> lookUp(const Cursor& table, const QString& key, const Value& wanted, FieldRef field) {
    const auto rows = table.findAll({{key, wanted}}, key);
    // Takes the first row when several match; no row gives an empty result, for which the caller
    // picks its own default.
    return rows.empty() ? std::nullopt : std::optional(table.rowAt(rows.front())->value(field));
}

void writeRows(const Cursor& cursor, bool withHeader, SheetWriter& sheet) {
    // Gathered even without a header, since their number sets the width of the rows below.
    QStringList names;
    for (const Field& field : cursor.structure())
        names << field.name;
    if (withHeader)
        sheet.addRow(names);

    // One buffer serves all rows. Each position is overwritten for every row, so nothing carries
    // over from the row before.
    std::vector<Value> values(names.size());
    cursor.forEach([&](const Row& row) {
        for (int position = 0; position < std::ssize(values); ++position)
            values[position] = row.valueAt(position);
        sheet.addRow(values);
    });
}

struct ListedFile {
    QString name;
    FileSystem::Status status;
};

std::vector<ListedFile> listFiles(const FileSystem& files, const QString& folder, const QString& mask) {
    std::vector<ListedFile> listed;
    for (const QString& name : files.files(folder, mask)) {
        try {
            listed.push_back({name, files.status(joinPath(folder, name))});
        } catch (const Error& error) {
            if (error.number() != kFileNotFound)  // another workstation is clearing the folder too
                throw;
        }
    }
    // Oldest first. clear_dir() relies on this order to stop at the first file it keeps.
    std::ranges::stable_sort(listed, std::less(),
                             [](const ListedFile& file) { return file.status.modified; });
    return listed;
}

void showInCursor(DataSession& session, const std::vector<ListedFile>& listed) {
    // The key is text, yet sorts by time: DTOS() gives year, month and day in fixed width, and the
    // time has eight characters with leading zeros.
    Cursor& list =
        session.createCursor("cDir", Structure::parse("x_file C(50), x_byte I, x_date D, x_time C(8)"),
                             {{"pk1", "DTOS(x_date)+x_time"}});
    for (const auto& [name, status] : listed)
        list.insert({{"x_file", name},
                     {"x_byte", std::min<qint64>(status.size, std::numeric_limits<qint32>::max())},
                     {"x_date", status.modified.date()},
                     {"x_time", status.modified.time().toString(Qt::ISODate)}});
    list.setOrder({"pk1"});
    list.first();
    session.select(list.alias());
}

}  // namespace

QDate cmy_func::dn_from_rc(const QString& birthNumber) const {
    return birthDate(birthNumber, context_.clock.today());
}

bool cmy_func::compstru(const QString& first, const QString& second) const {
    if (!context_.files().isFile(first) || !context_.files().isFile(second))
        throw dms::Error(kOperationFailed, "9000: Musí být dva platné soubory pro porovnání v CompStru()");
    const auto fieldsOf = [this](const QString& path) {
        if (!isdbf(path))
            throw dms::Error(kOperationFailed, "9000: File " + path + " není tabulkou Tabrex", path);
        return unorderedFields(structureOfFile(context_.session.engine(), path));
    };
    // Read before the second file, so when neither is a table the error names the first.
    const auto firstFields = fieldsOf(first);
    return firstFields == fieldsOf(second);
}

bool cmy_func::isdbf(const QString& path) const {
    try {
        // The structure is not used; opening the file is the test. Any error of the engine counts
        // as no, including one for a file that is missing.
        structureOfFile(context_.session.engine(), path);
        return true;
    } catch (const dms::Error&) {
        return false;
    }
}

int cmy_func::fvytdir(const QString& folder) {
    llInvalid = false;
    // Level by level from the left: the levels before a bad name are still made.
    for (qsizetype end = folder.indexOf(pathSeparator());; end = folder.indexOf(pathSeparator(), end + 1)) {
        // For "a/b/c" the levels are "a/", "a/b/" and "a/b/c". The last has no separator behind it
        // and ends the loop.
        const QString level = end < 0 ? folder : folder.left(end + 1);
        try {
            requireValidNames(level);
            if (!context_.files().isFolder(level))
                context_.files().makeFolder(level);
        } catch (const dms::Error& error) {
            // Returns only for an invalid path. The loop then goes on, but each later level
            // contains the bad name as well and is refused too, so nothing is made below it.
            Error(error);
        }
        if (end < 0)
            return llInvalid ? 1 : 0;
    }
}

int cmy_func::cmessagebox(const QString& title, const QString& message, int icon, const QString& buttons,
                          int defaultButton, const QString& iconFile) const {
    return dms::cmessagebox(context_, title, message, icon, buttons, defaultButton, iconFile);
}

RelatedParts cmy_func::load_nahr(const QString& part) const {
    return relatedParts(context_, part);
}

QString cmy_func::ks_mask(qint64 poloz_id) const {
    const DataSession& session = context_.session;
    // An item that is not found is treated as having a blank unit, and a unit that is not found
    // gets two decimals.
    const Value unit = lookUp(session.cursor("sklad"), "poloz_id", poloz_id, "sjedno").value_or(" ");
    const int decimals = lookUp(session.cursor("mjed"), "sjedno", unit, "poc_desm")
                             .value_or(kUnknownUnitDecimals)
                             .number()
                             .toInt();
    const Field& quantity = session.cursor("skarty").structure()["spocet"];
    // One place of the width belongs to the decimal point. A field of width 12 with 3 decimals and
    // a unit with 2 give eight nines, a point and two nines. A unit with 0 takes the field's 3
    // decimals.
    return QString(quantity.width - quantity.decimals - 1, u'9') + u'.' +
           QString(decimals == 0 ? quantity.decimals : decimals, u'9');
}

Decimal cmy_func::zaokr(const Decimal& amount, int mode) {
    switch (mode) {
        case kToTenths:
            return amount.rounded(1);
        case kToHalves:
            return roundedToHalves(amount);
        case kToWhole:
            return amount.rounded();
        default:
            throw dms::Error(kInvalidArgument, QString("Způsob zaokrouhlení %1 neexistuje.").arg(mode));
    }
}

QString cmy_func::fdia(const QString& text, int mode) {
    return mode == 0 ? bezdiakr(text) : text;
}

QString cmy_func::dtoxml(QDate date) {
    return DtoXml(date);
}

QDate cmy_func::date_conv(const QString& text, int mode) {
    return dms::date_conv(text, mode);
}

QString cmy_func::fslovy(const Decimal& amount, bool llhalere) {
    return amountInWords(amount, llhalere);
}

bool cmy_func::cursortoxlsx(const QString& alias, const QString& path, bool llNoheader) const {
    // Outside the try block, so an error about the alias reaches the caller and does not turn into
    // false.
    const Cursor& cursor = context_.session.cursor(alias);
    try {
        writeWorkbook(context_.files(), path, WorkbookFormat::Xlsx, {.name = "Report"},
                      [&](SheetWriter& sheet) { writeRows(cursor, !llNoheader, sheet); });
        return true;
    } catch (const dms::Error& error) {
        context_.log(error, "cmy_func");
        return false;
    }
}

void cmy_func::clear_dir(const QString& folder, int days, const QString& mask) {
    if (trim(folder).isEmpty())
        return;  // it would mean the program's own folder
    const auto listed = listFiles(context_.files(), folder, trim(mask).isEmpty() ? "*.*" : mask);
    // With no matching file the selected cursor stays as it was and no `cDir` is made.
    if (listed.empty())
        return;
    showInCursor(context_.session, listed);

    // With 0 days today's files stay and yesterday's go. With 7, a file dated seven days ago stays
    // and one dated eight days ago goes.
    const QDate firstKept = context_.clock.today().addDays(-days);
    std::optional<dms::Error> failure;
    for (const auto& [name, status] : listed) {
        // The list is sorted by age, so all files behind this one are kept too.
        if (status.modified.date() >= firstKept)
            break;
        try {
            // A name with a backslash in it would be taken for the path of some other file.
            if (!name.contains(u'\\'))
                context_.files().remove(joinPath(folder, name));
        } catch (const dms::Error& error) {
            // Keeps the first error; later ones are dropped.
            failure = failure.value_or(error);
        }
    }
    // Only after the loop, because Error() throws for anything but an invalid path and would end
    // the deleting early.
    if (failure)
        Error(*failure);
}

void cmy_func::Error(const dms::Error& error) {
    if (error.number() != kInvalidPath)
        throw error;
    // Never cleared here, so the flag stays set until the next fvytdir() or until its owner resets
    // it.
    llInvalid = true;
}

}  // namespace dms
