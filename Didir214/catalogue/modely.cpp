/*
 * Turns a workbook sheet into records and replaces the content of `TypyProh.dbf` with them. The
 * whole sheet is converted before the table is opened, so a cell of the wrong type ends the run
 * before the table is touched. ModelRow checks the cell types, inspectionType() maps columns to
 * fields, and modely() clears and refills the table inside one transaction.
 */
#include "Didir214/catalogue/modely.h"

#include "platform/office/xls_reader.h"
#include "platform/os/paths.h"
#include "platform/tables/transaction.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kFirstRow = 3;
constexpr int kLastRow = 210;
constexpr int kVinLength = 17;

/// One row of the workbook, by column letter.
class ModelRow {
public:
    ModelRow(const Sheet& sheet, int row) : sheet_(sheet), row_(row) {}

    Value cell(const QString& column) const { return sheet_.value(row_, columnNumber(column)); }

    // Null passes as well as text; a value of another type raises an error that names the cell,
    // such as B12.
    QString text(const QString& column) const {
        const Value value = cell(column);
        if (!value.isNull() && !value.is(Value::Type::Text))
            throw Error(kTypeMismatch,
                        QString("Buňka %1%2 sešitu obsahuje hodnotu nečekaného typu.").arg(column).arg(row_));
        return value.text();
    }

    QString textOrNumber(const QString& column, int width = 20, int decimals = 0) const {
        const Value value = cell(column);
        return value.is(Value::Type::Number) ? trimLeft(numberText(value.number(), width, decimals))
                                             : text(column);
    }

    // A number in the cell gives neither a note nor an error, while inspectionType() still puts it
    // into `t_mot1` or `t_pre1`.
    QString note(const QString& column) const {
        return cell(column).is(Value::Type::Text) ? " (" + text(column) + ")" : QString();
    }

private:
    const Sheet& sheet_;
    int row_;
};

Record inspectionType(const ModelRow& row, const QString& code) {
    // When C is empty, a pattern is built from the code: `AB12` becomes `***AB12` followed by ten
    // more asterisks, 17 characters in all.
    const QString vin = row.cell("C").isEmpty() ? padRight("***" + code, kVinLength, u'*') : row.text("C");
    return {{"t_proh", code},
            {"t_vin", vin},
            {"t_mod", trimRight(row.textOrNumber("D")) + " (" + code.left(2) + ")"},
            {"t_kar", row.textOrNumber("E")},
            {"t_mot", row.textOrNumber("F", 5, 2) + row.note("G")},
            {"t_mot1", row.cell("G").isNull() ? QString() : displayText(row.cell("G"))},
            {"t_pre", row.textOrNumber("H") + row.note("I")},
            {"t_pre1", row.cell("I").isNull() ? QString() : displayText(row.cell("I"))}};
}

std::vector<Record> inspectionTypes(const Sheet& sheet) {
    std::vector<Record> types;
    for (int number = kFirstRow; number <= kLastRow; ++number) {
        const ModelRow row(sheet, number);
        // A row without a code is skipped and does not end the loop, so gaps between the models
        // are allowed.
        if (const QString code = trimRight(row.text("B")); !code.isEmpty())
            types.push_back(inspectionType(row, code));
    }
    return types;
}

}  // namespace

int modely(FileSystem& files, const QString& catalogueFolder, const QString& workbook) {
    const std::vector<Record> types = inspectionTypes(readXls(files, workbook, WhichSheet::Active));

    TableEngine engine(files);
    DataSession session(engine);
    Cursor& table = session.open(joinPath(catalogueFolder, "TypyProh.dbf"), {.exclusive = true});
    Transaction transaction(session, Transaction::Kind::Bulk);
    table.clear();
    for (const Record& type : types)
        table.insert(table.matching(type));
    // Reached only when the clearing and each insert have succeeded; an exception before this
    // point leaves the transaction uncommitted.
    transaction.commit();
    return static_cast<int>(types.size());
}

}  // namespace dms
