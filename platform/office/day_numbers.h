#pragma once

#include <QDateTime>
#include <optional>

namespace dms {

/// A moment as spreadsheets count it: days since 30 December 1899. Nothing before March 1900, where
/// spreadsheet programs disagree about the count.
inline std::optional<double> dayNumber(QDate date, QTime time) {
    if (date < QDate(1900, 3, 1))
        return std::nullopt;
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date)) + time.msecsSinceStartOfDay() / 86'400'000.0;
}

}  // namespace dms
