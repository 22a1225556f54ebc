#pragma once

#include "platform/tables/guards.h"
#include "servisw/forms/import/operation_names.h"
#include "servisw/forms/import/transfer/transfers.h"

namespace dms {

/// What the transfers share: the open targets, the transaction, the walk over the rows and the progress.
class TransferRun {
public:
    /// The `operation` names the transfer should a kill cut it short.
    TransferRun(const TransferRequest& request, QString operation)
        : request_(request), operation_(std::move(operation)), tables_(request.context.session) {}

    /// Opens a table under the data root exclusively, until the run ends. Its rows are discarded by
    /// execute().
    Cursor& openTarget(const QString& table, TargetRows existing, const QString& alias = {});

    /// In one transaction: empties the targets that were opened for it, runs `prepare` (which may be empty),
    /// and hands each import row to `write`.
    void execute(const std::function<void()>& prepare, const std::function<void(const Row&)>& write);

    struct Vat {
        int type;
        Decimal rate;
    };
    /// For an import row's TYPDPH; an empty type is the basic one.
    Vat vatOf(const Decimal& typdph);

private:
    void writeRows(const std::function<void(const Row&)>& write);

    const TransferRequest& request_;
    QString operation_;
    OpenTables tables_;
    std::vector<Cursor*> toEmpty_;
    std::map<int, Decimal> vatRates_;
};

/// Appends a row with those of `values` that name a field. The others get what the table gives a new row.
void appendByName(Cursor& table, const Record& values);

/// Every field of the table empty, except `key` and counted fields, which are left to the table.
Record emptyRowOf(const Cursor& table, const QString& key);

}  // namespace dms
