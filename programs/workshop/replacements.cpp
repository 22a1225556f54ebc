/*
 * Walks the replacement table from part to part, forward to successors and backward to
 * predecessors. Direction holds what differs between the two ways, so the same loops serve both.
 * followChain() goes along a single line across warehouses, while walkRelated() branches within
 * one warehouse. Both ask newPart() whether a row leads on, and the growing result list is what
 * stops them in a circle.
 */
#include "programs/workshop/replacements.h"

#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr char kTable[] = "SKLADY\\SNAHRADY.DBF";

/// One way through the table: from the part in one field to the part in the other.
struct Direction {
    const char* from;  ///< also the tag across all warehouses
    const char* to;
    // The tag for a search by warehouse and `from` together.
    const char* warehouseTag;
    const char* relation;
    int step;
};
constexpr Direction kForward{"sjkpov", "n_jkpon", "sklsjkpov", "N", 1};
constexpr Direction kBackward{"n_jkpon", "sjkpov", "skln_jkpon", "P", -1};

/// The part at the other end of the row, when the row counts and the list does not have that part yet.
template <class Entry>
std::optional<QString> newPart(const Row& row, const Direction& direction, const std::vector<Entry>& list) {
    const qint64 kind = row.integer("n_kodn");
    const QString part = row.text(direction.to);
    // The list also holds the starting part, so with A to B and B to A the walk ends on returning
    // to A.
    if ((kind != 1 && kind != 10) || std::ranges::count(list, part, &Entry::part) > 0)
        return std::nullopt;
    return part;
}

void followChain(const Cursor& table, const Direction& direction, QString part, int level,
                 ReplacementChain& chain) {
    for (;;) {
        const auto rows = table.findAll({{direction.from, part}}, direction.from);
        // A first row of another kind ends the chain, even if a later row of that part would lead
        // on.
        const auto next = rows.empty() ? std::nullopt : newPart(*table.rowAt(rows.front()), direction, chain);
        if (!next)
            return;
        part = *next;
        // From level 0 the parts get 1, 2 and so on forward, and -1, -2 and so on backward.
        level += direction.step;
        chain.push_back({part, level});
    }
}

void walkRelated(const Cursor& table, int warehouse, const QString& part, std::vector<RelatedPart>& list) {
    for (const Direction& direction : {kForward, kBackward}) {
        const Record wanted{{"sklad_id", warehouse}, {direction.from, part}};
        for (const RecordNumber number : table.findAll(wanted, direction.warehouseTag)) {
            if (const auto next = newPart(*table.rowAt(number), direction, list)) {
                list.push_back({*next, direction.relation, part});
                // Both directions are tried from each part found: if B replaces both A and C, a
                // walk from A reaches B and then C. The call gets *next and not the list's own
                // entry, which moves when the list grows. It ends because each call is preceded by
                // a new part in the list.
                walkRelated(table, warehouse, *next, list);
            }
        }
    }
}

}  // namespace

int POCET_NAHRAD(Context& context, const QString& part, ReplacementChain& chain, QString& last) {
    const QString start = trimRight(part);
    chain = {{start, 0}};
    last = start;

    OpenTables tables(context.session);
    const Cursor* snahrady = context.session.find("snahrady");
    if (!snahrady) {
        HostApplication& host = context.application();
        host.ierror = 0;
        try {
            snahrady = &tables.use(joinPath(host.cfn_dataroot, kTable));
        } catch (const Error& error) {
            host.ierror = error.number();
            context.report(error, "POCET_NAHRAD");
            return -1;
        }
    }
    // Successors must come first: `last` is taken from the end of the chain, where the
    // predecessors are added afterwards.
    NAHRADY_VPRED(*snahrady, start, 0, chain, last);
    NAHRADY_VZAD(*snahrady, start, 0, chain);
    // The starting part is in the chain but does not count, so a part without replacements gives
    // 0.
    return static_cast<int>(chain.size()) - 1;
}

void NAHRADY_VPRED(const Cursor& snahrady, const QString& part, int level, ReplacementChain& chain,
                   QString& last) {
    const size_t before = chain.size();
    followChain(snahrady, kForward, part, level, chain);
    // `last` keeps the caller's value when no successor was added.
    if (chain.size() > before)
        last = chain.back().part;
}

void NAHRADY_VZAD(const Cursor& snahrady, const QString& part, int level, ReplacementChain& chain) {
    followChain(snahrady, kBackward, part, level, chain);
}

RelatedParts relatedParts(Context& context, const QString& part) {
    OpenTables tables(context.session);
    const Cursor& snahrady = tables.use(context.dataPath(kTable));
    const QString start = trimRight(part);
    std::vector<RelatedPart> list{{.part = start}};
    walkRelated(snahrady, context.warehouse().sklad_id, start, list);
    return {list};
}

}  // namespace dms
