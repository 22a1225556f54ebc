/*
 * Rewrites the paths in a data environment before its tables are opened. An entry with a container
 * goes through databasePath(), which chooses by the container's name and, for archives, by the
 * table's prefix. An entry without one goes through freeTablePath(), which cuts the path at a
 * marker and puts the rest under a folder of the host. The entries are changed in place, one after
 * the other.
 */
#include "programs/session/rerooting.h"

#include "platform/os/paths.h"
#include "platform/values/text.h"
#include "programs/session/session_setup.h"

namespace dms {
namespace {

constexpr int kDefaultSession = 1;

/// A path, cut at the first place where a marker stands.
struct Marked {
    QString from;    ///< the marker and all behind it
    QString behind;  ///< without the marker

    QString inside() const { return behind.mid(1); }
};

// The marker must be in upper case, because only the path is converted. The cut is made in the
// path as given, which keeps its spelling: "D:\x\Data\Free\a.dbf" with the marker DATA\FREE gives
// `from` "Data\Free\a.dbf", `behind` "\a.dbf" and inside() "a.dbf".
std::optional<Marked> findMarker(const QString& path, const QString& marker) {
    const qsizetype at = upper(path).indexOf(marker);
    if (at < 0)
        return std::nullopt;
    return Marked{path.mid(at), path.mid(at + marker.size())};
}

/// Nothing when the table belongs to a module that the host lacks.
std::optional<QString> freeTablePath(const Context& context, const QString& source) {
    const HostConfiguration& host = context.configuration();
    // The order of the rules matters, as the first match wins: "C:\SERVISW\DATA\FREE\a.dbf" is cut
    // at SERVISW and keeps its DATA\FREE behind it.
    for (const char* marker : {"QUORCOMM", "SERVISW"}) {
        if (const auto marked = findMarker(source, marker))
            return joinPath(host.cfn_qvdisk, marked->from);
    }
    if (const auto marked = findMarker(source, "DATA\\FREE"))
        return joinPath(host.cfn_datafree, marked->inside());
    if (const auto marked = findMarker(source, "SERVIS\\FREE"))
        return joinPath(host.cfn_qvdisk, "DATA\\SERVIS\\FREE\\" + marked->inside());
    if (const auto marked = findMarker(source, "007\\FREE")) {
        const auto& module = context.variables.goset007;
        if (!module)
            return std::nullopt;
        // The module's own folder takes the place of "007", so "007\FREE\a.dbf" ends as
        // "FREE\a.dbf" under `_cestafree`.
        return context.dataPath(joinPath(module->_cestafree, "FREE" + marked->behind));
    }
    for (const char* marker : {"010\\FREE", "016\\FREE", "018\\FREE", "021\\FREE"}) {
        if (const auto marked = findMarker(source, marker))
            return context.dataPath(marked->from);
    }
    return source;
}

bool isAmong(const QString& name, std::initializer_list<const char*> names) {
    return std::ranges::any_of(names, [&](const char* other) { return name == other; });
}

QString databasePath(const Context& context, const DataEnvironment::Table& table) {
    const QString name = upper(stemOf(table.database));
    const QString folder = fileNameOf(folderOf(table.database));
    // Of the old path only the last folder and the file name survive: "D:\x\Zakazky\zakazky.dbc"
    // becomes "Zakazky\zakazky.dbc", to which the rules below add the new root.
    const QString file = joinPath(folder, fileNameOf(table.database));

    // The archive's tables are known by their prefix, but live in a container of their own.
    const auto archived = [&](const char* prefix) {
        // A container whose folder already ends in _A needs no redirection and goes on to the
        // general rules.
        return upper(table.source).startsWith(prefix) && !upper(folder).endsWith("_A");
    };
    if (name == "ZAKAZKY" && archived("_A"))
        return context.dataPath("Servis\\Zakazk_a\\Zakazk_a.dbc");
    if (name == "SKLADY" && archived("_S"))
        return context.dataPath("Sklad_a\\Sklad_a.dbc");

    if (isAmong(name, {"ZAKAZKY", "ZAKAZK_A", "POZICE", "AKCE", "CENIKY", "CISELNIK", "PAKETY"}))
        return context.dataPath("Servis\\" + file);
    if (name == "GARAN007")
        return context.dataPath("007\\" + file);
    if (name == "ZAKAZNIK")
        return joinPath(context.configuration().cfn_dataroot_1, file);
    if (isAmong(name, {"UZIVATEL", "VOZIDLA", "SYSTEM", "SKLADY", "MZDY", "DOKLRADY", "IDENT", "SKLAD_A"}))
        return context.dataPath(file);
    return table.database;
}

}  // namespace

bool fbeot(Context& context, DataEnvironment& environment) {
    // The default session keeps the settings that it has.
    if (context.session.id() != kDefaultSession)
        private_setcollection(context);

    for (DataEnvironment::Table& table : environment.tables) {
        if (!table.database.isEmpty())
            table.database = databasePath(context, table);
        else if (const auto path = freeTablePath(context, table.source))
            table.source = *path;
        else
            return false;
    }
    return true;
}

}  // namespace dms
