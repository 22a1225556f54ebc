#pragma once

#include <QRandomGenerator>
#include <chrono>
#include <thread>

namespace dms::tables {

/// Repeats `attempt` until it succeeds or `patience` has run out. It is made at least once.
template <typename Attempt>
bool keepTrying(std::chrono::milliseconds patience, Attempt attempt) {
    if (attempt())
        return true;
    constexpr int kLongestPause = 2000;  // microseconds
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Uneven pauses keep those who wait for one lock from always missing it together.
    for (int pause = 50; std::chrono::steady_clock::now() < deadline;
         pause = std::min(2 * pause, kLongestPause)) {
        std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::system()->bounded(pause)));
        if (attempt())
            return true;
    }
    return false;
}

}  // namespace dms::tables
