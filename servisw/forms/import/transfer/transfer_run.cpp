/*
 * Carries a transfer through as one unit. Targets are opened first and merely noted for emptying;
 * execute() then clears them, runs the preparation, writes the rows and commits, all inside one
 * transaction. An error on the way leaves before the commit, and its text gains first the row and
 * then the statement that nothing was changed.
 */
#include "servisw/forms/import/transfer/transfer_run.h"

#include "platform/tables/transaction.h"
#include "platform/values/text.h"
#include "servisw/forms/import/exclusive_use.h"

namespace dms {
namespace {

constexpr int kBasicVatType = 1;
constexpr int kRowsPerReport = 100;

/// The row's first text, by which the user can find it in the grid.
QString labelOf(const Row& row) {
    for (const Field& field : row.structure()) {
        if (field.type == FieldType::Character && !row.value(field.name).isEmpty())
            return trim(row.text(field.name));
    }
    return {};
}

}  // namespace

Cursor& TransferRun::openTarget(const QString& table, TargetRows existing, const QString& alias) {
    Cursor& target = tables_.own(openForImportAlone(request_.context, table, alias));
    // Clearing waits for execute(), where the transaction can still bring the old rows back.
    if (existing == TargetRows::Discard)
        toEmpty_.push_back(&target);
    return target;
}

void TransferRun::execute(const std::function<void()>& prepare,
                          const std::function<void(const Row&)>& write) {
    request_.progress.beginStage(request_.context.text("10678") + ' ' +
                                 QString::number(request_.rows.recordCount()));
    try {
        Transaction transaction(request_.context.session, Transaction::Kind::Bulk, operation_);
        for (Cursor* target : toEmpty_)
            target->clear();
        if (prepare)
            prepare();
        writeRows(write);
        transaction.commit();
    } catch (const Error& error) {
        throw Error(error.number(), "Převod se nezdařil; žádná data nebyla změněna.\n" + error.text(),
                    error.subject());
    }
}

void TransferRun::writeRows(const std::function<void(const Row&)>& write) {
    const QString label = request_.context.text("1061992");
    const int total = request_.rows.recordCount();
    int done = 0;
    request_.rows.forEach([&](const Row& row) {
        // Reports before rows 1, 101, 201 and so on, since a report for each row would slow down
        // long lists.
        if (done % kRowsPerReport == 0)
            request_.progress.advance(label, done, total);
        try {
            write(row);
        } catch (const Error& error) {
            // The number counts the rows handed over so far, so rows passed over make it differ
            // from the record number.
            throw Error(error.number(),
                        QString("Načtený řádek %1 („%2“): %3")
                            .arg(QString::number(done + 1), labelOf(row), error.text()),
                        error.subject());
        }
        ++done;
    });
    request_.progress.finishStage(label, done, total);
}

TransferRun::Vat TransferRun::vatOf(const Decimal& typdph) {
    const int type = typdph.isZero() ? kBasicVatType : typdph.toInt();
    // The configuration is asked once per VAT type; later rows of that type take the rate from the
    // map.
    auto known = vatRates_.find(type);
    if (known == vatRates_.end())
        known = vatRates_.emplace(type, request_.context.configuration().ats_dph(type)).first;
    return {type, known->second};
}

void appendByName(Cursor& table, const Record& values) {
    table.insert(table.matching(values));
}

Record emptyRowOf(const Cursor& table, const QString& key) {
    Record row;
    for (const Field& field : table.structure()) {
        // A blank written to the key or a counted field would take the place of the value the
        // table gives by itself.
        if (!field.autoIncrement && !sameName(field.name, key))
            row.set(field.name, field.blank());
    }
    return row;
}

}  // namespace dms
