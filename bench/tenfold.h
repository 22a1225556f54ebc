#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "bench/enlarge.h"
#include "bench/measure.h"
#include "host/workshop/sample_data/install.h"
#include "host/workshop/workshop.h"
#include "platform/widgets/desktop/qt_desktop.h"
#include "platform/widgets/desktop/system_clock.h"

// A form opened on the sample grown to a size, and on it grown ten times as much. Each size is grown by one
// process and opened by another, so that the peak memory of the second is that of the form and not of the
// growing.
namespace dms::tenfold {

/// What opening a form cost in one process.
struct Cost {
    double milliseconds = 0;
    double peakMebibytes = 0;
};

/// A user of the stand-in host on a data folder of its own.
class Site {
public:
    explicit Site(const QString& folder) : folders_(folder), files_(folders_.program()) {
        installSampleData(folders_, clock_.now(), Durability::Throwaway);
        host_.emplace(folders_, files_, desktop_, clock_, 1);
        host_->context().goEr->lPreskocDialog = true;
    }

    Workshop& host() { return *host_; }

private:
    WorkshopFolders folders_;
    FileSystem files_;
    SystemClock clock_;
    QtDesktop desktop_;
    std::optional<Workshop> host_;
};

/// The process's work for its arguments: "grow FOLDER ROWS", "open FOLDER" (one opening, then its peak
/// memory) or "time FOLDER FOLDER" (the best time of several openings on each, taken in turns so that both
/// meet the same load of the machine). A parent without arguments runs them for `rows` and for ten times as
/// many, and prints "<name>_10x" and "<name>_memory_10x". Returns the exit code.
inline int run(const char* name, int rows, const std::function<void(Workshop&, int rows)>& grow,
               const std::function<double(Workshop&)>& millisecondsToOpen, int rounds = 9) {
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == "grow") {
        Site site(arguments[2]);
        site.host().closeTables();
        grow(site.host(), arguments[3].toInt());
        return 0;
    }
    if (arguments.size() == 3 && arguments[1] == "open") {
        Site site(arguments[2]);
        millisecondsToOpen(site.host());
        std::printf("%.1f\n", peakMebibytes());
        return 0;
    }
    if (arguments.size() == 4 && arguments[1] == "time") {
        Site small(arguments[2]);
        Site large(arguments[3]);
        std::vector<double> smallTimes;
        std::vector<double> largeTimes;
        for (int round = 0; round < rounds; ++round) {
            smallTimes.push_back(millisecondsToOpen(small.host()));
            largeTimes.push_back(millisecondsToOpen(large.host()));
        }
        std::printf("%.3f %.3f\n", std::ranges::min(smallTimes), std::ranges::min(largeTimes));
        return 0;
    }

    const auto child = [&](const QStringList& work) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), work);
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            qFatal("%s %s failed", name, qUtf8Printable(work.join(' ')));
        return QString::fromLatin1(process.readAllStandardOutput()).simplified().split(' ');
    };
    const QTemporaryDir small;
    const QTemporaryDir large;
    child({"grow", small.path(), QString::number(rows)});
    child({"grow", large.path(), QString::number(10 * rows)});
    const double smallPeak = child({"open", small.path()}).value(0).toDouble();
    const double largePeak = child({"open", large.path()}).value(0).toDouble();
    const QStringList times = child({"time", small.path(), large.path()});
    const double smallTime = times.value(0).toDouble();
    const double largeTime = times.value(1).toDouble();
    std::printf("%s_ms %.0f\n%s_peak_mib %.0f\n%s_10x %.2f\n%s_memory_10x %.2f\n", name, largeTime, name,
                largePeak, name, largeTime / smallTime, name, largePeak / smallPeak);
    return 0;
}

}  // namespace dms::tenfold
