/*
 * Completes a row that is about to be added to a table. The missing fields first get their default
 * values, and the auto-increment fields are then numbered from the counters that the table store
 * keeps. Default expressions are built on first use and kept by field position, so forget() has to
 * be called when the fields change. Numbering needs no such state, which lets a rebuild of a table
 * use it alone.
 */
#include "platform/tables/cursor/new_rows.h"

#include "platform/tables/session/session_state.h"

namespace dms::tables {
namespace {

/// Without its entry in the container, a table would give new rows no keys.
void requireContainer(const TableStore& store) {
    if (!store.header().container.isEmpty() && !store.isDescribed())
        throw Error(
            kFileNotFound,
            QString("Do tabulky %1 nelze přidávat, protože její databáze %2 chybí nebo ji neobsahuje.")
                .arg(store.path(), store.header().container),
            store.containerPath());
}

}  // namespace

void NewRows::complete(RowChange& row, TableStore& store, const DataSession::State& session) {
    requireContainer(store);
    const RowLayout& layout = store.layout();
    for (int field = 0; field < layout.structure().size(); ++field) {
        const Field& about = layout.structure().fields()[field];
        // What counts is whether the caller gave the field, not what it holds: a field given as
        // empty gets no default.
        if (!about.defaultExpression.isEmpty() && !about.autoIncrement && !row.fields.contains(field))
            layout.set(row.image, field, defaultOf(field, store, session));
    }
    number(row.image, store);
}

void NewRows::number(RowImage& row, TableStore& store) {
    const RowLayout& layout = store.layout();
    for (int field = 0; field < layout.structure().size(); ++field) {
        if (!layout.structure().fields()[field].autoIncrement)
            continue;
        // An empty field takes the next value of the counter. A given value is kept and reported
        // to the store, so that the counter takes account of it.
        if (const Value given = layout.value(row, field, store.memo()); given.isEmpty())
            layout.set(row, field, store.takeAutoValue(field));
        else
            store.passAutoValue(field, given.number().toInt());
    }
}

Value NewRows::defaultOf(int field, const TableStore& store, const DataSession::State& session) {
    // Only the building of the expression is cached. It is evaluated for each row, so a default
    // that depends on a function can differ from row to row.
    if (!defaults_.contains(field)) {
        const Field& about = store.layout().structure()[field];
        try {
            defaults_.try_emplace(field, about.defaultExpression,
                                  Scope{.functions = session.storedFunctions()});
        } catch (const Error& error) {
            // The error number is kept for callers that test it, while the text gains the field
            // and the table.
            throw Error(error.number(),
                        QString("Výchozí hodnotu pole %1 tabulky %2 nelze určit: %3")
                            .arg(about.name, store.path(), error.text()),
                        store.path());
        }
    }
    return defaults_.at(field).evaluate();
}

}  // namespace dms::tables
