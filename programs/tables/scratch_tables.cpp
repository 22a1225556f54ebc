/*
 * Makes short-lived tables and containers among the temporary files. The print table has one fixed
 * name and replaces its predecessor, whereas containers get names drawn from the clock, which
 * temporaryDatabasePath() turns into paths.
 */
#include "programs/tables/scratch_tables.h"

#include <QRandomGenerator>

#include "platform/os/paths.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kNameBase = 36;
constexpr int kNameLength = 8;

/// The time, then two random places for programs that ask in the same millisecond.
qint64 clockNumber(const Clock& clock) {
    constexpr int kRandomRange = kNameBase * kNameBase;
    return clock.now().toMSecsSinceEpoch() * kRandomRange + QRandomGenerator::global()->bounded(kRandomRange);
}

}  // namespace

Cursor& VYTVOR_TISK_DBF(Context& context) {
    DataSession& session = context.session;
    const QString path = joinPath(context.application().cfl_temp, "TISK.TMP");
    const auto structure =
        Structure::parse("t_rt1 C(254), t_rt2 C(254), t_rt3 C(254), t_rt4 C(254), t_ro C(254)");
    // The table of an earlier call may still be open on the same file, so it is closed before the
    // new one is made.
    session.close("tisk");
    return session.createTable(path, {structure}, {.workArea = session.selectedArea()});
}

QString temporaryDatabasePath(const Context& context, const QString& name) {
    const HostConfiguration* host = context.goQV;
    const QString folder =
        host ? host->cfl_apptemp.value_or(host->cfl_temproot) : context.variables.gcUserPath;
    return joinPath(folder, name + ".dbc");
}

QString create_tmpdbc(Context& context) {
    for (qint64 number = clockNumber(context.clock);; ++number) {
        // The last two of the eight characters start out random. The six before them count
        // milliseconds and repeat after 36^6 ms, about 25 days, so the search for an existing file
        // is needed.
        const QString name = upper(QString::number(number, kNameBase)).right(kNameLength);
        const QString path = temporaryDatabasePath(context, name);
        if (!context.files().isFile(path)) {
            context.session.createDatabase(path);
            return name;
        }
    }
}

}  // namespace dms
