#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "bench/measure.h"
#include "host/workshop/sample_data/install.h"
#include "host/workshop/workshop.h"
#include "platform/tables/transaction.h"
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

/// Adds copies of the table's first row up to `rows` rows, each with the changes for its number.
inline void enlarge(Context& context, const QString& path, int rows,
                    const std::function<Record(int)>& changes) {
    DataSession session(context.session.engine());
    Cursor& table = session.open(context.dataPath(path), {.exclusive = true});
    std::vector<Value> values;
    for (const auto& [name, value] : table.record())
        values.push_back(value);

    Transaction transaction(session, Transaction::Kind::Bulk);
    for (int n = table.recordCount(); n < rows; ++n) {
        for (const auto& [name, value] : changes(n))
            values[table.structure().indexOf(name)] = value;
        table.insertRow(values);
    }
    transaction.commit();
}

/// The process's work for its arguments: "grow FOLDER ROWS" or "open FOLDER". A parent without arguments runs
/// both for `rows` and for ten times as many, and prints "<name>_10x" and "<name>_memory_10x". Returns the
/// exit code.
inline int run(const char* name, int rows, const std::function<void(Workshop&, int rows)>& grow,
               const std::function<double(Workshop&)>& millisecondsToOpen) {
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == "grow") {
        Site site(arguments[2]);
        site.host().closeTables();
        grow(site.host(), arguments[3].toInt());
        return 0;
    }
    if (arguments.size() == 3 && arguments[1] == "open") {
        Site site(arguments[2]);
        const double milliseconds = millisecondsToOpen(site.host());
        std::printf("%.3f %.1f\n", milliseconds, peakMebibytes());
        return 0;
    }

    const auto costAt = [&](int size) {
        const QTemporaryDir scratch;
        const auto child = [&](const QStringList& work) {
            QProcess process;
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(QCoreApplication::applicationFilePath(), work);
            if (!process.waitForFinished(-1) || process.exitCode() != 0)
                qFatal("%s %s failed", name, qUtf8Printable(work.join(' ')));
            return QString::fromLatin1(process.readAllStandardOutput()).split(' ');
        };
        child({"grow", scratch.path(), QString::number(size)});
        const QStringList figures = child({"open", scratch.path()});
        return Cost{figures.value(0).toDouble(), figures.value(1).toDouble()};
    };
    const Cost small = costAt(rows);
    const Cost large = costAt(10 * rows);
    std::printf("%s_ms %.0f\n%s_peak_mib %.0f\n%s_10x %.2f\n%s_memory_10x %.2f\n", name, large.milliseconds,
                name, large.peakMebibytes, name, large.milliseconds / small.milliseconds, name,
                large.peakMebibytes / small.peakMebibytes);
    return 0;
}

}  // namespace dms::tenfold
