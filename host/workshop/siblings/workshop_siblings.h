/*
 * Declares the factory through which the host hands out the suite's other programs, one create
 * method for each class. The objects belong to the caller, and the factory itself keeps nothing
 * but a reference to the host's settings.
 */
#pragma once

#include "host/workshop/host_settings.h"
#include "platform/suite/siblings.h"

namespace dms {

/// Stands in for the suite's other programs. A test derives from it to replace a single class.
class WorkshopSiblings : public Siblings {
public:
    explicit WorkshopSiblings(const HostSettings& settings) : settings_(settings) {}

    const HostSettings& settings() const { return settings_; }

    std::unique_ptr<frmvyrobce> createManufacturerList(Context& context) override;
    std::unique_ptr<frmKod> createCustomsCodeList(Context& context) override;
    std::unique_ptr<zak_slevy> createDiscounts(Context& context) override;
    std::unique_ptr<zak_sazby> createRates(Context& context) override;
    std::unique_ptr<frmKomunik007> createImporterExchange(Context& context) override;
    std::unique_ptr<comm_datatools> createDataTools(Context& context) override;
    std::unique_ptr<comm_signature> createSignature(Context& context) override;
    std::unique_ptr<send_email> createMail(Context& context) override;
    // Null when the support program is switched off in the settings; the same holds for
    // createSqlConnection().
    std::unique_ptr<opodpory> createSupport(Context& context) override;
    std::unique_ptr<sql_connection> createSqlConnection(Context& context) override;

private:
    // Not a copy: the settings must outlive this object, and a change to them counts from the next
    // create call.
    const HostSettings& settings_;
};

}  // namespace dms
