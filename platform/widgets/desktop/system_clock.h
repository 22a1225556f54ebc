#pragma once

#include "platform/suite/clock.h"

namespace dms {

/// The machine's own time.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
    std::chrono::milliseconds elapsed() const override;
    void wait(std::chrono::milliseconds duration) override;
};

}  // namespace dms
