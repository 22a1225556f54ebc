/*
 * Repeats an attempt with growing pauses until it succeeds or a minute has passed, both for record
 * ids and for a turn at a job order.
 */
#include "Didir214/order/waiting.h"

#include "programs/record_id.h"

namespace dms {
namespace {

using namespace std::chrono_literals;

constexpr auto kTurnsFile = "214\\Free\\Zakazky214.lck";
constexpr auto kPatience = 60s;
constexpr auto kLongestPause = 50ms;

bool keepTrying(Clock& clock, const std::function<bool()>& attempt) {
    const auto start = clock.elapsed();
    // The attempt comes before the first pause, so a free resource costs no wait. Pauses run 1, 2,
    // 4, 8, 16, 32 and then 50 ms.
    for (auto pause = 1ms; !attempt(); pause = std::min(2 * pause, kLongestPause)) {
        if (clock.elapsed() - start >= kPatience)
            return false;
        clock.wait(pause);
    }
    return true;
}

}  // namespace

qint64 RecordIds::tryNext() {
    if (waitedInVain_)
        return ZZID(context_);
    qint64 id = 0;
    waitedInVain_ = !keepTrying(context_.clock, [&] { return (id = ZZID(context_)) != 0; });
    return id;
}

qint64 RecordIds::next() {
    if (const qint64 id = tryNext())
        return id;
    throw Error(kRecordLocked, "Nepodařilo se získat číslo nového záznamu: čítač ZZCIS není dostupný.",
                "zzcis");
}

OrderTurn::OrderTurn(const OpenOrder& order) {
    Context& context = order.context();
    // Each job order locks its own byte, so different ones do not hold each other up. The cast
    // keeps the offset from being negative.
    const qint64 place = static_cast<quint32>(order.table("aozak").integer("aozak_id"));
    file_ = context.files().open(context.dataPath(kTurnsFile),
                                 {.write = true, .creation = FileMode::Creation::IfMissing});
    granted_ = keepTrying(context.clock, [&] { return file_->tryLock(place, 1); });
}

}  // namespace dms
