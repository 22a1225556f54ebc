#pragma once

#include <QDateTime>
#include <chrono>

namespace dms {

/// All time that the system reads or spends. Tests put one here that moves only when told to.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    /// Time since some fixed moment, for measuring intervals; it never runs backwards.
    virtual std::chrono::milliseconds elapsed() const = 0;
    /// Lets time pass. Windows stay painted meanwhile, but take no input.
    virtual void wait(std::chrono::milliseconds duration) = 0;

    QDate today() const { return now().date(); }
};

}  // namespace dms
