#include "host/workshop/keys.h"

#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/values/error.h"

namespace dms {
namespace {

/// Others hold the counters for an instant only, so even a session that waits for nothing else waits here.
constexpr std::chrono::seconds kCounterWait{10};

Decimal raiseCounter(Cursor& counters, const QString& name) {
    const KeepSettings settings(counters.session());
    counters.session().settings().lockWait = kCounterWait;
    // The whole table, or two users could both add a counter that is missing.
    counters.lockTable();
    const ReleaseLocks locks(counters);

    if (!counters.find({{"jmeno_id", name}}))
        counters.insert({{"jmeno_id", name}});
    const Decimal key = counters.number("pos_id") + 1;
    counters.set("pos_id", key);
    return key;
}

Decimal nextKey(DataSession& session, const QString& countersPath, const QString& name) {
    for (Cursor* cursor : session.cursors()) {
        if (cursor->path() == countersPath) {
            const KeepPosition position(*cursor);
            return raiseCounter(*cursor, name);
        }
    }
    OpenTables tables(session);
    Cursor& counters =
        tables.own(session.open(countersPath, {.alias = "host_klice", .outsideTransactions = true}));
    const Decimal key = raiseCounter(counters, name);
    counters.flush();  // a row must never outlive the counter that it was numbered from
    return key;
}

}  // namespace

void registerKeyFunctions(TableEngine& engine, const QString& dataRoot) {
    for (const auto& [function, table] : {std::pair{"klic_sklady", "sklady\\sklady_id.dbf"},
                                          {"klic_zakaz", "zakaznik\\zakaz_id.dbf"},
                                          {"klic_vozid", "vozidla\\vozid_id.dbf"}}) {
        const QString path = engine.files().resolve(joinPath(dataRoot, table));
        engine.registerFunction(function, [path](DataSession& session, std::span<const Value> arguments) {
            if (arguments.size() != 1)
                throw Error(kInvalidArgument, "Funkce pro nový klíč potřebuje název počítadla.");
            return Value(nextKey(session, path, arguments.front().text()));
        });
    }
}

}  // namespace dms
