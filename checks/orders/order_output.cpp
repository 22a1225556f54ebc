/*
 * Turns a choice of orders into conditions, and conditions into rows to print or requests to send.
 * Both outputs pick their rows through chosenRows, which tests a table's rows against all
 * conditions and sorts what is left. A condition on the tick is answered from the order view, by
 * the row's obj_id, and the others from the table's own fields. Printing then joins each line with
 * its header and stock item in a new cursor, while sending makes one request for each header that
 * has a usable number.
 */
#include "checks/orders/order_output.h"

#include "checks/common/copied_fields.h"
#include "kvu_libs/forms/print/rules/printed_report.h"
#include "platform/tables/guards.h"
#include "platform/values/text.h"
#include "programs/workshop/support_requests.h"

namespace dms {
namespace {

// Copies the ticks of all listed orders, hidden ones included, so the predicate doesn't depend on
// the view's position or filter. For an unlisted order the hash would give a default value, which
// a condition such as "not equal to 1" might accept; the test with contains rules that out.
RowPredicate tickTest(const TickList& orders, const Condition& condition) {
    QHash<qint64, Value> ticks;
    for (RecordNumber row = 1; row <= orders.rows.recordCount(); ++row) {
        const auto order = orders.rows.rowAt(row);
        ticks[order->integer("obj_id")] = order->value(orders.tickField);
    }
    return allOf({[ticks](const Row& row) { return ticks.contains(row.integer("obj_id")); },
                  condition.predicate([ticks](const Row& row) { return ticks[row.integer("obj_id")]; })});
}

/// By order number and, within an order, by line number.
std::vector<Record> chosenRows(const Cursor& table, const OrderLists& lists,
                               const OrderCondition& conditions) {
    std::vector<RowPredicate> tests;
    for (const Condition& condition : conditions) {
        // The field's position is looked up once for each condition, not again for every row.
        tests.push_back(sameName(condition.field, lists.orders.tickField)
                            ? tickTest(lists.orders, condition)
                            : condition.predicate([position = table.structure().indexOf(condition.field)](
                                                      const Row& row) { return row.valueAt(position); }));
    }
    const RowPredicate wanted = allOf(std::move(tests));
    std::vector<Record> rows;
    table.forEach([&](const Row& row) {
        // An empty predicate stands for no restriction and must not be called.
        if (!wanted || wanted(row))
            rows.push_back(row.record());
    });
    // Among headers that share a number, sradok is their count of lines, so there it sorts by
    // size.
    std::ranges::stable_sort(rows, [](const Record& a, const Record& b) {
        const auto byNumber = compare(a.value("kobje"), b.value("kobje"));
        return byNumber != 0 ? byNumber < 0 : a.number("sradok") < b.number("sradok");
    });
    return rows;
}

// Both tables have kobje, so the header's value is printed as kobje_hl; a field that only the
// header has keeps its name.
QString printedName(const QString& headerField, const OrderLists& lists) {
    return lists.skobjed.structure().has(headerField) ? headerField + "_hl" : headerField;
}

// The names must come from printedName here as in makeOrderPrintCursor, or the header values set
// there would have no column.
Structure printStructure(const OrderLists& lists, const Cursor& stock) {
    std::vector<Field> fields = lists.skobjed.structure().fields();
    for (Field field : lists.skobjhl.structure()) {
        field.name = printedName(field.name, lists);
        fields.push_back(field);
    }
    fields.push_back(stock.structure()["smisto"]);
    return withoutDefaults(Structure(std::move(fields)));
}

}  // namespace

// The tick is compared with 1, the value that setTick stores. Ticked orders of warehouse 4 give
// the conditions sklad_id = 4 and zvol = 1; OrderScope::All adds nothing to the first.
OrderCondition ordersInScope(const TickList& orders, int sklad_id, OrderScope scope) {
    OrderCondition all{{"sklad_id", Comparison::Equal, sklad_id}};
    if (scope == OrderScope::Current)
        all.push_back({"obj_id", Comparison::Equal, orders.rows.value("obj_id")});
    else if (scope == OrderScope::Ticked)
        all.push_back({orders.tickField, Comparison::Equal, 1});
    return all;
}

QString orderReport(const Context& context) {
    const QString ofMake = QString("skobjed%1.frx").arg(context.warehouse().znacka_id);
    // For znacka_id 7 it looks for skobjed7.frx and falls back when the search comes back empty.
    return findReport(context, ofMake, false).isEmpty() ? "skobjed1.frx" : ofMake;
}

Cursor& makeOrderPrintCursor(Context& context, const OrderLists& lists, const OrderCondition& condition) {
    OpenTables tables(context.session);
    Cursor& stock = tables.use(context.dataPath("sklady\\sklad.dbf"), {.readOnly = true});
    // The print cursor is made in the session itself and not through the local guard, as the
    // caller goes on using it.
    Cursor& printed = context.session.createCursor("cSkobjed", printStructure(lists, stock));
    for (Record& line : chosenRows(lists.skobjed, lists, condition)) {
        lists.skobjhl.find({{"obj_id", line.value("obj_id")}});
        // The header's values go in under their printed names, so they don't overwrite the line's
        // own.
        for (const auto& [name, value] : lists.skobjhl.record())
            line.set(printedName(name, lists), value);
        stock.find({{"poloz_id", line.value("poloz_id")}});
        printed.insert(line.set("smisto", stock.value("smisto")));
    }
    // Goes back to the start after the inserts, so that the reader begins with the first line.
    printed.first();
    return printed;
}

void sendOrders(Context& context, const OrderLists& lists, const OrderCondition& condition) {
    const CurrentWarehouse& warehouse = context.warehouse();
    for (const Record& order : chosenRows(lists.skobjhl, lists, condition)) {
        // The number stands between brackets in a filter, which an empty one would let match every order.
        const QString number = trim(order.text("kobje"));
        // A closing bracket within the number would end the quoted text early and change the rest
        // of the filter, so such an order is passed over too.
        if (number.isEmpty() || number.contains(u']'))
            continue;
        SupportRequest request = crea_podp();
        request.name = "OD" + QString::number(warehouse.znacka_id);
        request._skladid = warehouse.sklad_id;
        // Number 2024A in warehouse 4 gives skobjed.kobje=[2024A] .AND. skobjed.sklad_id=4.
        request._filter =
            "skobjed.kobje=[" + number + "] .AND. skobjed.sklad_id=" + QString::number(warehouse.sklad_id);
        request.caption = context.text("10610278");
        if (opodpory* support = supportObject(context))
            support->oPodpory(context, request);
    }
}

}  // namespace dms
