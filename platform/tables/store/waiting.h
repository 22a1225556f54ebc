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

/// Repeats `attempt` until it succeeds or `deadline` has passed. It is made at least once. For one who holds
/// his place in a queue and has nobody to dodge: each pause is a small part of the time waited so far, so
/// that a lock is seen soon after it is freed, without asking for it all the time.
template <typename Attempt>
bool waitInTurn(std::chrono::steady_clock::time_point deadline, Attempt attempt) {
    using namespace std::chrono_literals;
    const auto start = std::chrono::steady_clock::now();
    while (!attempt()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(
            std::clamp<std::chrono::steady_clock::duration>((now - start) / 16, 20us, 2ms));
    }
    return true;
}

}  // namespace dms::tables
