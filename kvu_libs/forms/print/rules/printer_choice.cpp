/*
 * Chooses a printer by name: one function looks up a report's printer in a table, the other
 * matches wanted names against the installed printers, with both sides trimmed and in capitals.
 */
#include "kvu_libs/forms/print/rules/printer_choice.h"

#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr auto kPrintersTable = "servis\\free\\report_x.dbf";

QString comparable(const QString& name) {
    return upper(trim(name));
}

}  // namespace

QString nacti_def_prn(const Context& context, const QString& report) {
    if (!context.goQV || !context.files().isFile(context.dataPath(kPrintersTable)))
        return {};

    const QString name = upper(stemOf(report));
    // The table's report name may be longer than the one asked for: "LIST" also accepts a row for
    // "LISTING". A row without a user holds for everyone, and a row for a named station is passed
    // over unless that name starts with "ALL".
    const auto applies = [&](const Row& row) {
        const Value user = row.value("uzi_id");
        const QString station = upper(row.text("sta_jmeno"));
        return upper(row.text("report")).startsWith(name) &&
               (user.isEmpty() || user.isNull() || user.number() == context.goQV->uzi_id) &&
               (station.isEmpty() || station.startsWith("ALL"));
    };
    OpenTables tables(context.session);
    std::optional<QString> printer;
    tables.use(context.dataPath(kPrintersTable), {.readOnly = true}).forEach([&](const Row& row) {
        // The first row that applies decides, even when its printer is blank; the optional tells
        // that case from no row found yet.
        if (!printer && applies(row))
            printer = comparable(row.text("lcprinter"));
    });
    return printer.value_or(QString());
}

QString startingPrinter(const std::vector<InstalledPrinter>& installed, const QString& wanted,
                        const QString& reportsOwn) {
    // A candidate that begins no installed name gives way to the next. One that does ends the
    // search: "HP" with only "HP Laser" installed returns empty and never reaches the first
    // printer in the list.
    for (const QString& candidate : {comparable(reportsOwn), comparable(wanted)}) {
        const auto beginsSo = [&](const auto& each) { return comparable(each.name).startsWith(candidate); };
        if (candidate.isEmpty() || std::ranges::none_of(installed, beginsSo))
            continue;
        const auto exact = std::ranges::find_if(
            installed, [&](const auto& each) { return comparable(each.name) == candidate; });
        return exact == installed.end() ? QString() : exact->name;
    }
    return installed.empty() ? QString() : installed.front().name;
}

}  // namespace dms
