#pragma once

#include "platform/suite/context.h"

namespace dms {

/// `zak_slevy`, answering from the tables `zak_ceny`, `zak_slmat` and `zak_slprac`.
class AgreedDiscounts : public zak_slevy {
public:
    explicit AgreedDiscounts(Context& context) : context_(context) {}

    std::optional<MaterialPrice> _mat_zjistit_cenu(const QString& czak, int sklad_id,
                                                   const QString& sjkpov) override;
    std::optional<MaterialDiscount> _mat_zjistit_slevu(const QString& czak, int sklad_id,
                                                       const QString& sjkpov) override;
    std::optional<LabourDiscount> _poz_zjistit_slevu(const QString& czak, int profession) override;

private:
    std::optional<Record> lookUp(const QString& table, const Record& wanted) const;

    Context& context_;
};

/// `zak_sazby`, answering from `tf_sazby`: the model's own rates or, when it has none, those of no model. All
/// job orders get the same.
class ModelRates : public zak_sazby {
public:
    explicit ModelRates(Context& context) : context_(context) {}

    bool _napln_sazby(const QString& czak, const QString& modelCode) override;

private:
    Context& context_;
};

}  // namespace dms
