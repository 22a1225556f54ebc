/*
 * Fills and serves the two tickable views of the order browser, one of order headers and one of
 * the current order's lines. Requerying a view runs its fill function, which reads the tables and
 * inserts the rows that pass. The line view takes its obj_id from the current row of the order
 * view, so the orders must be read and positioned first. The fills also depend on the chosen state
 * code and on the context's warehouse, and the line fill keeps the running total.
 */
#include "checks/orders/order_lists.h"

#include <QSet>

#include "checks/common/copied_fields.h"
#include "platform/tables/guards.h"
#include "platform/values/text.h"

namespace dms {
namespace {

// The tag keeps the field's name but sorts by its capitals, so upper and lower case fall together.
Tag inCapitals(const QString& field) {
    return {field, "UPPER(" + field + ')'};
}

}  // namespace

void TickList::setTick(bool ticked) const {
    if (!rows.atEnd())
        rows.set(tickField, ticked ? 1 : 0);
}

void TickList::tickAll(bool ticked) const {
    // setTick writes to the current row, so each row has to be made current in turn; the guard
    // puts the position back at the end.
    const KeepPosition position(rows);
    for (const RecordNumber row : rows.recordNumbers()) {
        rows.goTo(row);
        setTick(ticked);
    }
}

std::vector<Record> TickList::ticked() const {
    std::vector<Record> found;
    rows.forEach([&](const Row& row) {
        if (row.number(tickField) != 0)
            found.push_back(row.record());
    });
    return found;
}

// Goes by record number because forEach passes over rows that the filter hides. With three ticked
// rows, one of them hidden, this gives 3 while ticked() returns two.
int TickList::tickCount() const {
    int count = 0;
    for (RecordNumber row = 1; row <= rows.recordCount(); ++row)
        count += rows.rowAt(row)->number(tickField) != 0;
    return count;
}

// The views copy the structures of skobjhl and skobjed, so those members must stay declared before
// them. context_ is declared after the views and isn't bound yet while they are created: the make
// functions therefore get the session as an argument, and no fill may run before the constructor
// is done.
OrderLists::OrderLists(Context& context)
    : skobjhl(context.session.open(context.dataPath("sklady\\skobjhl.dbf"), {.order = "obj_id"})),
      skobjed(context.session.open(context.dataPath("sklady\\skobjed.dbf"))),
      orders{makeOrderView(context.session), "zvol"},
      lines{makeLineView(context.session), "zvol_a"},
      context_(context) {
    // The fill functions fetch these two tables from the session by alias, so they have to be open
    // before the first read.
    context.session.open(context.dataPath("zakaznik\\zakaz_ev.dbf"), {.readOnly = true});
    context.session.open(context.dataPath("sklady\\objederr.dbf"), {.readOnly = true});
}

Cursor& OrderLists::makeOrderView(DataSession& session) {
    // The fill function captures this, so the view may only be requeried while this object lives.
    // DTOS turns a date into text such as 20240305, which sorts by time.
    return session.createView("vcskobjhl",
                              Structure::parse("zvol N(1)") + withoutDefaults(skobjhl.structure()) +
                                  Structure::parse("c_doda C(60)"),
                              [this](Cursor& view) { fillOrders(view); },
                              {{"obj_id", "obj_id"},
                               {"kdy", "DTOS(kdy)"},
                               inCapitals("kobje"),
                               inCapitals("kdo"),
                               inCapitals("czak"),
                               inCapitals("c_doda"),
                               inCapitals("typob")});
}

Cursor& OrderLists::makeLineView(DataSession& session) {
    return session.createView("vcskobjed",
                              Structure::parse("zvol_a N(1)") + withoutDefaults(skobjed.structure()) +
                                  Structure::parse("backcolor C(10), forecolor C(10)"),
                              [this](Cursor& view) { fillLines(view); },
                              {inCapitals("sjkpov"), inCapitals("snazev"), {"sradok", "sradok"}});
}

void OrderLists::fillOrders(Cursor& view) {
    const int warehouse = context_.warehouse().sklad_id;
    const bool anyState = lcKod_stav == kAllStates;
    QSet<qint64> inState;
    // One pass over the lines collects the matching orders in a set, so an order with several
    // lines in the state is still listed once.
    if (!anyState) {
        skobjed.forEach({{"sklad_id", warehouse}, {"kod_stav", lcKod_stav}},
                        [&](const Row& line) { inState << line.integer("obj_id"); });
    }
    Cursor& suppliers = context_.session.cursor("zakaz_ev");
    skobjhl.forEach([&](const Row& header) {
        // The supplier search stands last because it also positions the cursor from which c_doda
        // is read. A header whose supplier isn't found is left out.
        if (header.integer("sklad_id") == warehouse &&
            (anyState || inState.contains(header.integer("obj_id"))) &&
            suppliers.find({{"z_id", header.value("d_id")}}))
            view.insert(header.record().set("c_doda", suppliers.value("z_hledat")));
    });
}

void OrderLists::fillLines(Cursor& view) {
    // Reset before the early return, so that an empty order list gives a total of zero and not
    // that of the order read before.
    total_ = 0;
    if (orders.rows.atEnd())
        return;
    Cursor& colours = context_.session.cursor("objederr");
    skobjed.forEach({{"obj_id", orders.rows.value("obj_id")}}, [&](const Row& line) {
        // A line without an entry for its warehouse, state and the current znacka_id is neither
        // listed nor added to the total.
        if (!colours.find({{"sklad_id", line.value("sklad_id")},
                           {"kod_stav", line.value("kod_stav")},
                           {"znacka_id", context_.warehouse().znacka_id}}))
            return;
        view.insert(line.record()
                        .set("backcolor", trim(colours.text("backcolor")))
                        .set("forecolor", trim(colours.text("forecolor"))));
        // A line with skusy 3 and scena 12.50 adds 37.50.
        total_ += line.number("skusy") * line.number("scena");
    });
}

void OrderLists::readOrders() {
    orders.rows.requery();
}

void OrderLists::readLines() {
    lines.rows.requery();
}

std::vector<OrderState> OrderLists::states() const {
    OpenTables tables(context_.session);
    std::vector<OrderState> found;
    tables.use(context_.dataPath("sklady\\objerrhl.dbf"), {.readOnly = true})
        .forEach({{"sklad_id", context_.warehouse().sklad_id}}, [&](const Row& state) {
            found.push_back({state.text("kod_stav"), trim(state.text("texx1")), state.text("backcolor"),
                             state.text("forecolor")});
        });
    // The codes are compared as text, so "10" comes before "9"; equal codes keep the order of the
    // table.
    std::ranges::stable_sort(found, {}, &OrderState::kod_stav);
    return found;
}

}  // namespace dms
