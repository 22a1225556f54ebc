#include "platform/os/paths.h"
#include "servisw/forms/import/transfer/transfer_run.h"

namespace dms {
namespace {

/// Appends import rows to a price list by name. Such lists run to a million rows, so the names are matched
/// once and the rows go by position.
class PriceListWriter {
public:
    PriceListWriter(Cursor& list, const Structure& imported)
        : list_(list), typdph_(imported.indexOf("typdph")), sdan_(imported.indexOf("sdan")) {
        for (const Field& field : list.structure()) {
            sources_.push_back(imported.find(field.name));
            values_.push_back(field.blank());
            needsDefaults_ = needsDefaults_ || (!sources_.back() && !field.defaultExpression.isEmpty());
        }
    }

    void append(const Row& row, TransferRun& run) {
        const TransferRun::Vat vat = run.vatOf(row.number(typdph_));
        if (needsDefaults_)
            return appendByName(list_, row.record().merge({{"typdph", vat.type}, {"sdan", vat.rate}}));

        for (size_t field = 0; field < values_.size(); ++field) {
            if (sources_[field] == typdph_)
                values_[field] = vat.type;
            else if (sources_[field] == sdan_)
                values_[field] = vat.rate;
            else if (sources_[field])
                values_[field] = row.valueAt(*sources_[field]);
        }
        list_.insertRow(values_);
    }

private:
    Cursor& list_;
    int typdph_;
    int sdan_;
    std::vector<std::optional<int>> sources_;  ///< for each field of the list, its place in the import row
    std::vector<Value> values_;
    bool needsDefaults_ = false;  ///< the table fills fields by itself, which only an append by name allows
};

}  // namespace

void transferPriceList(const TransferRequest& request, const QString& name, TargetRows existing) {
    if (!isValidFileName(name))
        throw Error(kInvalidPath, QString("„%1“ nemůže být název souboru ceníku.").arg(name), name);
    TransferRun run(request, import_operation::kPriceList);
    PriceListWriter list(run.openTarget("servis\\ceniky\\" + name, existing, "CENIK"),
                         request.rows.structure());
    run.execute({}, [&](const Row& row) { list.append(row, run); });
}

}  // namespace dms
