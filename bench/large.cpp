// The table engine against SQLite on a price list of ten million rows, our time over theirs, and our load of
// ten million rows over that of one million. The tables are made once in a scratch folder, which goes at the
// end: about 2.5 GB of disk.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include "bench/engines.h"

namespace dms {
namespace {

constexpr int kLargeRows = 10'000'000;
constexpr int kRounds = 5;

/// Runs in a process of its own, which does nothing but seek.
void printPeakMemory(const QString& folder) {
    Ours ours(folder);
    ours.seek(soughtCodes(kLargeRows));
    std::printf("seek_10m_peak_mib %.1f\n", peakMebibytes());
}

double gibibytesIn(const QString& folder) {
    qint64 bytes = 0;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        bytes += files.nextFileInfo().size();
    return double(bytes) / (1 << 30);
}

void compareEngines(const QString& program) {
    const QTemporaryDir scratch;
    require(scratch.isValid() && QDir(scratch.path()).mkpath("large"), "no scratch folder");
    // The small load takes a few seconds, in which the machine's other work weighs much: it is the median of
    // three.
    std::vector<double> smallLoads;
    for (int round = 0; round < kRounds; ++round) {
        const QString small = scratch.filePath("small");
        require(QDir().mkpath(small), "no scratch folder");
        {
            Ours ours(small);
            PriceList list(kRows);
            smallLoads.push_back(ours.load(list).seconds);
        }
        QDir(small).removeRecursively();
    }
    const double smallLoad = median(smallLoads);

    const QString folder = scratch.filePath("large");
    Ours ours(folder);
    Theirs theirs(folder);
    {
        PriceList list(kLargeRows);
        const Loaded ourLoad = ours.load(list);
        const Loaded theirLoad = theirs.load(list);
        require(ourLoad.rows == theirLoad.rows && ourLoad.rows == kLargeRows, "the loads differ");
        std::printf("load_10x %.2f\n", ourLoad.seconds / smallLoad);
        std::printf("load_10m_vs_sqlite %.2f\n", ourLoad.seconds / theirLoad.seconds);
        std::fflush(stdout);
    }
    const QStringList codes = soughtCodes(kLargeRows);
    compare(
        "seek_10m_vs_sqlite", kRounds, [&] { return ours.seek(codes); }, [&] { return theirs.seek(codes); });
    require(QProcess::execute(program, {folder}) == 0, "the memory was not measured");
    std::printf("large_tables_gib %.1f\n", gibibytesIn(folder));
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
