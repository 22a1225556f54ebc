/*
 * Copies chosen rows of a table into a buffered cursor and writes the changed fields back. The
 * session gets fill as the routine that loads the view, and fill notes in tableRows_ which table
 * row each copy came from. Moving, saving and deleting all translate through that list, so it has
 * to match the view row for row.
 */
#include "checks/stock/editable_view.h"

#include "checks/common/copied_fields.h"
#include "platform/tables/guards.h"
#include "platform/tables/transaction.h"
#include "platform/values/error.h"

namespace dms {
namespace {

Field described(Field field) {
    if (field.caption.isEmpty())
        field.caption = field.name;
    if (field.comment.isEmpty())
        field.comment = field.name;
    return field;
}

}  // namespace

// structure() runs while view_ is being initialised and reads table_ and definition_, so these
// must stay declared ahead of it. The callback may not run during this call, since fill uses view_
// and tableRows_.
EditableView::EditableView(Cursor& table, Definition definition)
    : session_(table.session()),
      table_(table),
      definition_(std::move(definition)),
      view_(session_.createView(
          definition_.alias, structure(), [this](Cursor&) { fill(); }, definition_.tags)) {
    view_.setBuffering(Buffering::OptimisticTable);
}

EditableView::~EditableView() {
    session_.close(definition_.alias);
}

Structure EditableView::structure() const {
    std::vector<Field> fields;
    if (definition_.computedField)
        fields.push_back(*definition_.computedField);
    for (const QString& name : definition_.fields)
        fields.push_back(described(table_.structure()[name]));
    if (definition_.fields.isEmpty())
        std::ranges::transform(table_.structure(), std::back_inserter(fields), described);
    return withoutDefaults(Structure(std::move(fields)));
}

void EditableView::fill() {
    std::vector<std::optional<int>> positions;
    // A field that the table lacks gets no position and is computed instead. The computed field
    // therefore needs a name that no table field has, or the table's value would be copied.
    for (const Field& field : view_.structure())
        positions.push_back(table_.structure().find(field.name));
    tableRows_.clear();
    std::vector<Value> values;
    definition_.listRows([&](const Row& row) {
        values.clear();
        for (const std::optional<int>& position : positions)
            values.push_back(position ? row.valueAt(*position) : definition_.compute(row));
        view_.insertRow(values);
        tableRows_.push_back(row.recordNumber());
    });
}

RecordNumber EditableView::tableRow() const {
    // Record numbers count from 1 and the list from 0: row 3 of the view came from tableRows_[2].
    return view_.atEnd() ? 0 : tableRows_.at(view_.recordNumber() - 1);
}

bool EditableView::goToTableRow(RecordNumber row) {
    const auto found = std::ranges::find(tableRows_, row);
    return view_.goTo(found == tableRows_.end() ? 0
                                                : static_cast<RecordNumber>(found - tableRows_.begin()) + 1);
}

void EditableView::requery() {
    view_.revert(Rows::All);
    view_.requery();
}

void EditableView::reload() {
    // Read before the requery, which rebuilds the list that this number comes from.
    const RecordNumber current = tableRow();
    requery();
    if (!goToTableRow(current))
        view_.first();
}

void EditableView::goToStored(RecordNumber row) {
    table_.goTo(row);
    // The lock comes before the test, so that nobody can delete the row between the test and the
    // update.
    table_.lock();
    if (table_.isDeleted())
        throw Error(kUpdateConflict, "Upravený záznam mezitím smazal jiný uživatel.", table_.alias());
}

Record EditableView::changesOfCurrentRow() const {
    Record changes;
    for (const int position : view_.rowState().changedFields) {
        // A field that was edited and then set back to its old value is still marked as changed,
        // but is not written.
        if (view_.valueAt(position) != view_.oldValue(position))
            changes.set(view_.structure()[position].name, view_.valueAt(position));
    }
    return table_.matching(changes);
}

void EditableView::save() {
    const KeepPosition inView(view_);
    const KeepPosition inTable(table_);
    Transaction transaction(session_);
    for (const RecordNumber row : view_.changedRows()) {
        view_.goTo(row);
        if (const Record changes = changesOfCurrentRow(); changes.size() > 0) {
            goToStored(tableRow());
            table_.update(changes);
        }
    }
    transaction.commit();
    // The view's edits are settled only after the table's commit, so a conflict that throws leaves
    // them waiting in the view.
    view_.commit(Rows::All);
}

void EditableView::removeCurrent() {
    if (!table_.goTo(tableRow()))
        return;
    table_.remove();
    // Stepping on first makes reload keep the row behind the deleted one. Behind the last row
    // tableRow gives 0, which is not found, and reload goes to the first. Unsaved edits in other
    // rows are dropped on the way.
    view_.next();
    reload();
}

}  // namespace dms
