#pragma once

#include "platform/suite/context.h"

namespace dms {

/// The two hourly rates of a labour position.
struct HourlyRates {
    Decimal bhodc;
    Decimal bhodm;

    bool operator==(const HourlyRates&) const = default;
};

/// The rates of the current row of `aopozice` in a rate variant: its own for profession 99, else those of the
/// first row of `typsazby` that has its profession and the variant. Both are 0 when the variant is empty or
/// no row has it. Leaves `typsazby` in the order of professions.
HourlyRates HOD_SAZBA(DataSession& session, const QString& variant);

/// Lists, for a message box, the other open job orders of a customer and of a vehicle, as far as the host's
/// setting asks for them; empty when there are none. The key is sortableBytes() of the customer's id, then of
/// the vehicle's; any other length throws kInvalidArgument.
QString KONTROLA_ZAKAZEK(const Context& context, const QByteArray& key, const QString& currentOrder = {});

}  // namespace dms
