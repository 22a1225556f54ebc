/*
 * These functions prepare and save the buffered list of units. addUnitsInUse() and
 * proposeMainUnit() fill the buffer with suggestions, and unsavedUnits() copies its appended rows.
 * yieldToSavedUnits() compares such copies with the present buffer to separate the user's own
 * changes from what was offered. commitWithMainUnit() then writes everything in one transaction,
 * taking the current row as the main unit.
 */
#include "servisw/forms/code_lists/units.h"

#include <QScopeGuard>
#include <set>

#include "platform/tables/guards.h"
#include "platform/tables/transaction.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kDecimalsOfAddedUnit = 2;

QString unitCodeOf(const Row& row) {
    return upper(trim(row.text("sjedno")));
}

bool isMainUnit(const Row& unit) {
    return unit.logical("shlavni");
}

void rewriteUnits(Cursor& items, Desktop& desktop) {
    for (items.first(); !items.atEnd(); items.next()) {
        desktop.keepPainted();
        // The lock is tried only when the text differs from its trimmed, upper-case form, so rows
        // already in order are never locked.
        if (items.text("sjedno") == unitCodeOf(items) || !items.tryLock())
            continue;
        items.set("sjedno", unitCodeOf(items));
        items.unlock();
    }
}

void commitAfterClearingOthers(Cursor& mjed) {
    // Remembered first, because the loop below moves the cursor. The row's own mark is left as it
    // is; only other rows are cleared.
    const RecordNumber main = mjed.recordNumber();
    {
        const KeepPosition position(mjed);
        mjed.setFilter({});  // a quick filter may hide the unit that was the main one
        for (const RecordNumber other : mjed.findAll({{"shlavni", true}})) {
            if (other != main && mjed.goTo(other))
                mjed.set("shlavni", false);
        }
    }
    mjed.commit(Rows::All);
}

/// 0 when no unit of that code is saved.
RecordNumber savedUnit(Cursor& mjed, const Value& code) {
    // On success the cursor stays on the saved row, and yieldToSavedUnits() relies on that for its
    // update.
    for (const RecordNumber row : mjed.findAll({{"sjedno", code}})) {
        if (mjed.goTo(row) && !mjed.rowState().appended)
            return row;
    }
    return 0;
}

Record changesSince(const Record& before, const Record& now) {
    Record changes;
    for (const auto& [field, value] : now) {
        if (value != before.value(field))
            changes.set(field, value);
    }
    return changes;
}

}  // namespace

void addUnitsInUse(Context& context, Cursor& mjed) {
    OpenTables tables(context.session);
    Cursor& items = tables.use(context.dataPath("sklady\\sklad.dbf"));
    if (!mjed.first()) {
        context.desktop.notice(context.text("10610250"));
        const auto done = qScopeGuard([&context] { context.desktop.notice({}); });  // the list is complete
        rewriteUnits(items, context.desktop);
    }

    const int width = mjed.structure()["sjedno"].width;
    std::set<QString> used;
    // Codes are cut to the width of the list's field before they are compared. With a width of 3,
    // "LITR" and "LITO" both become "LIT" and yield one unit.
    items.forEach([&](const Row& item) { used.insert(unitCodeOf(item).left(width)); });
    for (const QString& code : used) {
        if (!code.isEmpty() && !mjed.find({{"sjedno", code}}))
            mjed.insert({{"sjedno", code}, {"poc_desm", kDecimalsOfAddedUnit}});
    }
}

void proposeMainUnit(Cursor& mjed) {
    const auto isPieces = [](const Row& unit) { return upper(unit.text("sjedno")).startsWith("KS"); };
    // The second search runs only if the first finds nothing, and it leaves the cursor on the row
    // that the next line marks.
    if (!mjed.locate(isMainUnit) && mjed.locate(isPieces))
        mjed.set("shlavni", true);
}

std::vector<Record> unsavedUnits(Cursor& mjed) {
    const KeepPosition position(mjed);
    std::vector<Record> units;
    for (const RecordNumber row : mjed.changedRows()) {
        if (mjed.goTo(row) && mjed.rowState().appended)
            units.push_back(mjed.record());
    }
    return units;
}

void yieldToSavedUnits(Cursor& mjed, const std::vector<Record>& offered) {
    RecordNumber current = mjed.recordNumber();
    // Declared before the filter guard, so it runs after it and has the last word on the position.
    // It captures `current` by reference and thus sees a later change to it.
    const auto comeBack = qScopeGuard([&] { mjed.goTo(current); });
    const KeepPosition filter(mjed);
    mjed.setFilter({});
    for (const RecordNumber own : mjed.changedRows()) {
        if (!mjed.goTo(own) || !mjed.rowState().appended || mjed.isDeleted())
            continue;
        const Record unit = mjed.record();
        const auto asOffered = std::ranges::find(offered, unit.text("sjedno"),
                                                 [](const Record& each) { return each.text("sjedno"); });
        const RecordNumber saved = asOffered == offered.end() ? 0 : savedUnit(mjed, unit.value("sjedno"));
        if (saved == 0)
            continue;
        // The cursor is on the saved row here. If a unit was offered with poc_desm 2 and the user
        // made it 3, only poc_desm is written, and the other user's remaining values survive.
        if (const Record changes = changesSince(*asOffered, unit); changes.size() > 0)
            mjed.update(changes);
        mjed.goTo(own);
        mjed.revert(Rows::Current);
        // The user's row has just left the buffer, so the position passes to the saved row that
        // replaces it.
        if (current == own)
            current = saved;
    }
}

void commitWithMainUnit(Cursor& mjed) {
    const RecordNumber main = mjed.recordNumber();
    try {
        // Lives inside the try block, so on an error it is already destroyed when the handler
        // moves the cursor.
        Transaction transaction(mjed.session());
        commitAfterClearingOthers(mjed);
        transaction.commit();
    } catch (const Error&) {
        mjed.goTo(main);  // a new unit has its provisional number again
        throw;
    }
}

}  // namespace dms
