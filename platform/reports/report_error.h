#pragma once

#include "platform/values/error.h"

namespace dms {

/// Runs `work`. An Error leaves it with its number kept and with the report's name in front of its text.
template <typename Work>
auto namingReport(const QString& name, Work&& work,
                  std::source_location where = std::source_location::current()) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error(error.number(), QString("Sestava %1: %2").arg(name, error.text()), name, where);
    }
}

}  // namespace dms
