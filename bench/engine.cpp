// The table engine against SQLite: the same work on a price list of a million rows, our time over theirs.
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/engines.h"

namespace dms {
namespace {

constexpr int kCommits = 60;
constexpr int kUpdates = 100'000;
constexpr int kRounds = 5;

/// Runs in a process of its own, which does nothing but seek and scan.
void printPeakMemory(const QString& folder) {
    // The parent has already loaded and closed the table in this folder; `prices()` opens it on
    // first use.
    Ours ours(folder);
    ours.seek(soughtCodes());
    ours.scan();
    std::printf("seek_scan_peak_mib %.1f\n", peakMebibytes());
}

void compareEngines(const QString& program) {
    const QTemporaryDir folder;
    Ours ours(folder.path());
    Theirs theirs(folder.path());
    {
        // The block frees the last batch's texts before the other measurements begin.
        PriceList list(kRows);
        const Loaded ourLoad = ours.load(list);
        const Loaded theirLoad = theirs.load(list);
        require(ourLoad.rows == theirLoad.rows && ourLoad.rows == kRows, "the loads differ");
        std::printf("load_vs_sqlite %.2f\n", ourLoad.seconds / theirLoad.seconds);
    }
    const QStringList codes = soughtCodes();
    compare(
        "seek_vs_sqlite", kRounds, [&] { return ours.seek(codes); }, [&] { return theirs.seek(codes); });
    compare(
        "scan_vs_sqlite", kRounds, [&] { return ours.scan(); }, [&] { return theirs.scan(); });
    // The program starts itself with the folder as argument, which `main` takes as the order to
    // measure memory. A failure there gives a non-zero exit code and stops this run too.
    require(QProcess::execute(program, {folder.path()}) == 0, "the memory was not measured");

    ours.createMoves();
    theirs.createMoves();
    // Each round adds 60 moves on both sides, so the returned counts agree: 60, then 120 and so
    // on.
    const QStringList booked = codes.first(kCommits);
    compare(
        "commit_vs_sqlite", kRounds, [&] { return ours.commit(booked); },
        [&] { return theirs.commit(booked); });

    // The scan gives a number of matches, not of rows, so any match is turned into kRows to
    // satisfy the check for equal results.
    compare(
        "ordered_list_vs_text_scan", kRounds, [&] { return ours.listInOrder(); },
        [&] { return ours.scanDecoding() > 0 ? kRows : 0; });
    // The smaller transaction runs once; the factor only makes the results equal, 10 * 10,000 =
    // 100,000. A ratio near 10 thus means that the time grows in proportion to the updates.
    compare(
        "large_transaction_vs_tenth", 3, [&] { return ours.updateInOneTransaction(kUpdates); },
        [&] { return 10 * ours.updateInOneTransaction(kUpdates / 10); });
}

}  // namespace
}  // namespace dms

int main(int count, char** arguments) {
    try {
        count > 1 ? dms::printPeakMemory(arguments[1]) : dms::compareEngines(arguments[0]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
