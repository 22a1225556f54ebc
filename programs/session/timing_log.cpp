/*
 * Keeps the time of each entry in memory and writes the distances between them to a text file.
 */
#include "programs/session/timing_log.h"

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kTextWidth = 70;
constexpr int kSecondsWidth = 6;
constexpr int kSecondsPerDay = 24 * 60 * 60;

QString secondsBetween(const Decimal& earlier, const Decimal& later) {
    return numberText((later - earlier) % kSecondsPerDay, kSecondsWidth, 2);  // midnight may lie between
}

}  // namespace

void ZAPIS_CAS(Context& context, const QString& text) {
    if (!context.variables.glzapiscasy)
        return;
    auto& entries = context.variables.gacas;
    // Only the time of day is kept, so an entry 25 hours after the first counts as one hour after
    // it.
    const Decimal now = Decimal::scaled(context.clock.now().time().msecsSinceStartOfDay(), 3);
    const Decimal previous = entries.empty() ? now : entries.back().seconds;
    // Added before the line is put together, so that front() exists even for the first entry,
    // which shows zero twice.
    entries.push_back({now, text});

    const QString line = padRight(text, kTextWidth) + secondsBetween(previous, now) + "   " +
                         secondsBetween(entries.front().seconds, now) + "\r\n";
    context.files().append("casy.txt", encode(line));
}

}  // namespace dms
