#pragma once

#include "platform/tables/data_session.h"

namespace dms {

/// Some rows of a table, copied into a cursor in which the user's edits wait until they are saved. It knows
/// its rows by their place in the table, not by a key: the keys may be what needs repair.
class EditableView {
public:
    using Visit = std::function<void(const Row&)>;

    struct Definition {
        QString alias;
        /// Stands in front of the table's fields, and is never written back.
        std::optional<Field> computedField;
        std::function<Value(const Row&)> compute;
        QStringList fields;                          ///< of the table; empty: all
        std::function<void(const Visit&)> listRows;  ///< visits the table's rows that the view shows
        std::vector<Tag> tags;
    };

    /// Opens the view empty in the table's session. A field without caption or comment gets its name as that.
    EditableView(Cursor& table, Definition definition);
    ~EditableView();
    EditableView(const EditableView&) = delete;
    EditableView& operator=(const EditableView&) = delete;

    Cursor& cursor() const { return view_; }
    /// The current row's record number in the table; 0 without one.
    RecordNumber tableRow() const;
    /// Makes the copy of that row current; false, past the end, when the view has none.
    bool goToTableRow(RecordNumber row);

    /// Drops the edits, reads the rows anew and goes to the first.
    void requery();
    /// The same, but the current row stays current if it is still there.
    void reload();

    bool hasChanges() const { return !view_.changedRows().empty(); }
    /// Writes the fields that the user has changed, and no others: all of them or, when it throws, none.
    void save();
    /// Deletes the current row from the table and goes to the row behind it, or else to the first.
    void removeCurrent();

private:
    Structure structure() const;
    void fill();
    void goToStored(RecordNumber row);
    Record changesOfCurrentRow() const;

    DataSession& session_;  ///< the table may be closed before the view
    Cursor& table_;
    Definition definition_;
    Cursor& view_;
    std::vector<RecordNumber> tableRows_;
};

}  // namespace dms
