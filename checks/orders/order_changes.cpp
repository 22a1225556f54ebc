/*
 * Writes the order browser's changes into the header table skobjhl and the line table skobjed. The
 * two deletions take copies of the ticked rows from the views and remove the table rows with
 * matching keys. The rebuild groups the warehouse's numbered lines by number and header, then
 * corrects a header's count or inserts a new header and links its lines to it. The functions move
 * the current row of the shared table cursors, so a caller can't rely on the position it had set.
 */
#include "checks/orders/order_changes.h"

#include "platform/tables/transaction.h"

namespace dms {
namespace {

// The row numbers are collected before the first removal, so the search never runs over a table
// that is being changed.
void removeAll(Cursor& table, const Record& wanted) {
    for (const RecordNumber row : table.findAll(wanted)) {
        table.goTo(row);
        table.remove();
    }
}

/// What a new header takes from its lines, in the order in which differing ones are ranked.
constexpr const char* kInheritedFields[] = {"kdy", "kdo", "typob", "d_id"};

// The first field that differs decides. Lines equal in all four rank neither way, so addHeader
// stays with the one it met first.
bool ranksBefore(const Row& line, const Row& other) {
    for (const char* field : kInheritedFields) {
        if (const auto order = compare(line.value(field), other.value(field)); order != 0)
            return order < 0;
    }
    return false;
}

/// The lines of one order number that point to the same header, or to none.
struct GroupKey {
    QByteArray number;  ///< in the tables' code page, to sort as they do
    RecordNumber header;

    bool operator<(const GroupKey& other) const {
        return std::tie(number, header) < std::tie(other.number, other.header);
    }
};
using LineGroups = std::map<GroupKey, std::vector<RecordNumber>>;

LineGroups groupsOfLines(const OrderLists& lists, int warehouse) {
    LineGroups groups;
    lists.skobjed.forEach({{"sklad_id", warehouse}}, [&](const Row& line) {
        if (line.value("kobje").isEmpty())
            return;
        // The result isn't tested: a line whose header is missing takes the record number the
        // cursor reports after the miss, and rebuildOrderHeaders recognises it because goTo fails
        // there.
        lists.skobjhl.find({{"obj_id", line.value("obj_id")}});
        groups[{encode(line.text("kobje")), lists.skobjhl.recordNumber()}].push_back(line.recordNumber());
    });
    return groups;
}

void addHeader(const OrderLists& lists, const std::vector<RecordNumber>& lines,
               const CurrentWarehouse& warehouse) {
    std::unique_ptr<Row> first;
    for (const RecordNumber row : lines) {
        lists.skobjed.goTo(row);
        // The groups were formed without locks, so another user may have linked the line since.
        // Only after locking it is the header looked up again; one found now ends the rebuild
        // before the commit.
        lists.skobjed.lock();
        if (lists.skobjhl.find({{"obj_id", lists.skobjed.value("obj_id")}}))
            throw Error(kUpdateConflict, "Hlavičky objednávek právě doplnil jiný uživatel.");
        // Of lines dated 3 May and 5 May the one of 3 May is kept, whichever comes first in the
        // table.
        if (!first || ranksBefore(lists.skobjed, *first))
            first = lists.skobjed.rowAt(row);
    }

    Record header{
        {"sklad_id", warehouse.sklad_id}, {"kobje", first->value("kobje")}, {"sradok", lines.size()}};
    for (const char* field : kInheritedFields)
        header.set(field, first->value(field));
    // fillOrders lists a header only if its d_id is found among the suppliers, so an empty one is
    // replaced by the warehouse's imp_id.
    if (header.value("d_id").isEmpty())
        header.set("d_id", warehouse.imp_id);
    lists.skobjhl.insert(header);

    // Linking has to follow the insert, because obj_id is read back from the new header row.
    for (const RecordNumber row : lines) {
        lists.skobjed.goTo(row);
        lists.skobjed.set("obj_id", lists.skobjhl.value("obj_id"));
    }
}

}  // namespace

void deleteTickedOrders(const OrderLists& lists) {
    Transaction transaction(lists.skobjhl.session());
    for (const Record& order : lists.orders.ticked()) {
        // Matching on an empty number would take every unnumbered line of the warehouse, so such
        // an order is matched by its id.
        const char* link = order.value("kobje").isEmpty() ? "obj_id" : "kobje";
        removeAll(lists.skobjed, {{"sklad_id", order.value("sklad_id")}, {link, order.value(link)}});
        removeAll(lists.skobjhl, {{"obj_id", order.value("obj_id")}});
    }
    transaction.commit();
}

void deleteTickedLines(const OrderLists& lists) {
    Transaction transaction(lists.skobjed.session());
    // Both ids must match, so a line that has moved to another header since the list was read is
    // kept.
    for (const Record& line : lists.lines.ticked())
        removeAll(lists.skobjed,
                  {{"skobjed_id", line.value("skobjed_id")}, {"obj_id", line.value("obj_id")}});
    transaction.commit();
}

void rebuildOrderHeaders(const OrderLists& lists, const CurrentWarehouse& warehouse) {
    Transaction transaction(lists.skobjhl.session());
    // If two lines numbered A1 point to header row 5 and a third to none, they form two groups:
    // row 5 gets the count 2, and the third line gets a new header with the count 1.
    for (const auto& [key, lines] : groupsOfLines(lists, warehouse.sklad_id)) {
        if (!lists.skobjhl.goTo(key.header))
            addHeader(lists, lines, warehouse);
        else if (lists.skobjhl.number("sradok") != lines.size())
            lists.skobjhl.set("sradok", lines.size());
    }
    transaction.commit();
}

}  // namespace dms
