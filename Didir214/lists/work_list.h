#pragma once

#include "platform/tables/guards.h"

namespace dms {

/// A list of the inspection in work: a cursor of the data session for as long as this object lives. Each row
/// has the tick `provest` (to be carried out).
class WorkList {
public:
    Cursor& rows() const { return rows_; }

    int count(const RowPredicate& counted) const;
    /// Makes each row current in turn, and then the row that was current before.
    void visitRows(const std::function<void(Cursor& row)>& visit) const;

    static bool isTicked(const Row& row) { return row.logical("provest"); }

protected:
    WorkList(DataSession& session, const QString& alias, const Structure& structure,
             const std::vector<Tag>& tags = {});
    ~WorkList() = default;

    /// The fields of a catalogue table, as plain fields that take any value.
    static Structure fieldsOf(const Cursor& table);

private:
    OpenTables tables_;
    Cursor& rows_;
};

/// What a run would do with the ticks as they are.
struct PendingChanges {
    int toAdd = 0;
    int toCancel = 0;

    bool any() const { return toAdd + toCancel > 0; }
};

/// A list whose rows go into the job order. Each row also has the mark `provedeno` (the job order has it),
/// the state text `akce` and the price `cena`, and a mark `zrusit` that stays false: a row to cancel is one
/// that is done and no longer ticked.
class OrderList : public WorkList {
public:
    static bool isDone(const Row& row) { return row.logical("provedeno"); }
    static bool isToAdd(const Row& row) { return isTicked(row) && !isDone(row); }
    static bool isToCancel(const Row& row) { return isDone(row) && !isTicked(row); }

    PendingChanges pending() const { return {count(isToAdd), count(isToCancel)}; }
    bool canUntickAll() const { return count(isTicked) > 0; }
    virtual bool canTickAll() const = 0;
    virtual void tickAll() = 0;
    virtual void untickAll() = 0;
    /// Unticks even the rows that the user cannot.
    void untickEverything();
    /// Changes the current row, and sets its state text from its marks.
    void mark(const Record& marks = {});
    /// Sets the state text of every row, and goes to the first.
    void napln_vsechny_akce();
    /// The price without VAT of all rows, or of the ticked ones.
    Decimal total(bool allRows) const;

protected:
    using WorkList::WorkList;
    ~OrderList() = default;

    /// Sets the tick of those rows and goes to the first row.
    void setTicks(bool ticked, const RowPredicate& which = {});

private:
    virtual QString stateText(const Row& row) const = 0;
    virtual Decimal amount(const Row& row) const = 0;
};

}  // namespace dms
