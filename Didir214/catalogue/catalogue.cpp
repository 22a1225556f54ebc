/*
 * Opens the eight tables of the `prohlid` container read-only and answers queries from them. The
 * container guard is built before the tables and destroyed after them, so it notes the host's
 * state first and closes the database last. The queries share the cursors, and select() leaves one
 * of them positioned for later readers.
 */
#include "Didir214/catalogue/catalogue.h"

#include "platform/os/paths.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr auto kDatabase = "prohlid";

InspectionVariant variantOf(const Row& row) {
    return {row.number("p_id").toInt(), row.text("p_prohlid"), row.text("p_popis"),
            row.number("p_km").toInt()};
}

}  // namespace

InspectionCatalogue::Container::Container(DataSession& session)
    : session_(session), current_(session.currentDatabase()), wasOpen_(session.isDatabaseOpen(kDatabase)) {}

InspectionCatalogue::Container::~Container() {
    // The close comes before the switch back, and a database that was already open on entry stays
    // open.
    if (!wasOpen_ && session_.isDatabaseOpen(kDatabase))
        session_.closeDatabase(kDatabase);
    if (session_.isDatabaseOpen(current_))
        session_.setCurrentDatabase(current_);
}

InspectionCatalogue::InspectionCatalogue(DataSession& session)
    : session_(session), container_(session), tables_(session) {
    const QString container = joinPath(kFolder, withExtension(kDatabase, "dbc"));
    for (const auto* name :
         {"material", "napln", "prohlid", "prohpoz", "ukony", "ustroji", "typyproh", "vinproh"})
        tables_.own(session.openFrom(container, name, {.readOnly = true}));
}

std::vector<InspectionVariant> InspectionCatalogue::variants(const Record& wanted) const {
    const Cursor& prohlid = table("prohlid");
    std::vector<RecordNumber> rows = wanted.size() > 0 ? prohlid.findAll(wanted) : prohlid.recordNumbers();
    // Ascending record numbers give the table's own order, whatever order the lookup returned them
    // in.
    std::ranges::sort(rows);
    std::vector<InspectionVariant> found;
    for (const RecordNumber row : rows)
        found.push_back(variantOf(*prohlid.rowAt(row)));
    return found;
}

InspectionVariant InspectionCatalogue::select(int p_id) const {
    Cursor& prohlid = table("prohlid");
    // What matters is that the cursor moves: variantOf() then reads the row it stands on.
    prohlid.find({{"p_id", p_id}});
    return variantOf(prohlid);
}

QSet<QString> InspectionCatalogue::codesFor(const QString& vin) const {
    QSet<QString> codes;
    table("vinproh").forEach([&](const Row& row) {
        // Several patterns may lead to one code; the set keeps it once.
        if (matchesWildcards(row.text("p_vin"), withoutTrailingBlanks(vin)))
            codes.insert(row.text("p_prohlid"));
    });
    return codes;
}

}  // namespace dms
