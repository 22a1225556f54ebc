#pragma once

#include "Didir214/order/booking.h"

namespace dms {

/// The make's vehicle models, and the labour rates that the rate service offers for the chosen one.
class LabourRates {
public:
    explicit LabourRates(const OpenOrder& order) : order_(order) {}
    ~LabourRates();
    LabourRates(const LabourRates&) = delete;
    LabourRates& operator=(const LabourRates&) = delete;

    /// Whether the user may choose the model. It is used either way.
    bool modelIsShown() const;
    /// Fills the model list and chooses the vehicle's model.
    void napln_cmb_model();
    /// Asks the service for the rates of the chosen model, and chooses the first. When the service cannot be
    /// had, the rates stay those that the cursor `cSazby` holds.
    void napln_sazby();

    /// Model codes, after a first item for "not determined".
    const QStringList& models() const { return models_; }
    const std::vector<LabourRate>& rates() const { return rates_; }
    /// The chosen rate; zeros when there is none.
    LabourRate rate() const { return rates_.empty() ? LabourRate{} : rates_.at(chosenRate); }

    int chosenModel = 0;  ///< position in models()
    int chosenRate = 0;   ///< position in rates()

private:
    std::unique_ptr<zak_sazby> createService() const;
    void napln_cmb_sazba();

    const OpenOrder& order_;
    QStringList models_;
    std::vector<LabourRate> rates_;
};

}  // namespace dms
