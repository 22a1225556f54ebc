/*
 * Reads wall time and steady time, and waits without freezing the windows.
 */
#include "platform/widgets/desktop/system_clock.h"

#include <QEventLoop>
#include <QTimer>

namespace dms {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

// Only differences between two calls mean anything; changing the system time does not disturb
// them.
std::chrono::milliseconds SystemClock::elapsed() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

void SystemClock::wait(std::chrono::milliseconds duration) {
    if (duration.count() <= 0)
        return;
    // Timers and painting go on in this loop, while user input stays queued.
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace dms
