/*
 * Gives a work list its cursor, walks its rows, and keeps ticks, state texts and totals of the
 * order lists. Bulk tick changes run through setTicks(), which ends in napln_vsechny_akce(), so
 * the texts follow the new ticks and the first row becomes current. mark() refreshes the text of
 * the current row alone.
 */
#include "Didir214/lists/work_list.h"

namespace dms {

WorkList::WorkList(DataSession& session, const QString& alias, const Structure& structure,
                   const std::vector<Tag>& tags)
    : tables_(session), rows_(tables_.own(session.createCursor(alias, structure, tags))) {}

Structure WorkList::fieldsOf(const Cursor& table) {
    std::vector<Field> fields = table.structure().fields();
    for (Field& field : fields) {
        field.autoIncrement = false;
        field.defaultExpression.clear();
    }
    return Structure(fields);
}

int WorkList::count(const RowPredicate& counted) const {
    int rows = 0;
    rows_.forEach([&](const Row& row) { rows += counted(row); });
    return rows;
}

void WorkList::visitRows(const std::function<void(Cursor&)>& visit) const {
    const KeepPosition position(rows_);
    // recordNumbers() is asked once, before the first visit.
    for (const RecordNumber row : rows_.recordNumbers()) {
        rows_.goTo(row);
        visit(rows_);
    }
}

void OrderList::untickEverything() {
    setTicks(false);
}

void OrderList::mark(const Record& marks) {
    rows().update(marks);
    rows().set("akce", stateText(rows()));
}

void OrderList::napln_vsechny_akce() {
    visitRows([this](const Row&) { mark(); });
    rows().first();
}

Decimal OrderList::total(bool allRows) const {
    Decimal sum;
    rows().forEach([&](const Row& row) {
        if (allRows || isTicked(row))
            sum += amount(row);
    });
    return sum;
}

void OrderList::setTicks(bool ticked, const RowPredicate& which) {
    visitRows([&](Cursor& row) {
        // Without a predicate every row gets the tick, which untickEverything() relies on. The
        // texts are rebuilt after the loop, when all ticks are set.
        if (!which || which(row))
            row.set("provest", ticked);
    });
    napln_vsechny_akce();
}

}  // namespace dms
