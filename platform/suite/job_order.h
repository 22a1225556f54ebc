#pragma once

#include <optional>

#include "platform/values/row.h"

namespace dms {

/// The host's object of the open job order.
struct JobOrder {
    /// The job order's number. Without one, the add-on runs as not opened from a job order.
    std::optional<QString> czak;

    int v_id = 0;         ///< vehicle
    int v_znacka_id = 0;  ///< its make
    QString v_kodmod;     ///< its model code
    struct {
        QDate v_dat_prod;  ///< when it was sold; may be empty
    } oVozidla;

    int zak_typslevy = 0;  ///< material discount: 1 or 3 takes zak_sleva1, 4 takes zak_sleva2
    Decimal zak_sleva1;
    Decimal zak_sleva2;
    Decimal zak_slevavyk;  ///< labour discount, per cent

    // The customer: legal form, name, street, postcode and town.
    int z_pf = 0;
    QString z_firma1, z_firma2, z_ulice1, z_ulice2, z_psc, z_misto;

    // Added by the add-on when the host has not set them.
    std::optional<QString> cMJ;      ///< time unit of labour positions
    std::optional<Decimal> iPrevod;  ///< its conversion factor

    /// What reports read by name beside the members above, such as `f_firma1` or `zak_BARCODE`.
    Record printProperties;
};

}  // namespace dms
