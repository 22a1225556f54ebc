#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/tables/definition.h"
#include "platform/values/row.h"

namespace dms {

class DataSession;
class Expression;

/// When a change reaches the table. Without buffering: at once. With row buffering: at commit(), or when the
/// cursor leaves the row. With table buffering: at commit(). Pessimistic modes lock a row from its first
/// change until it is committed or reverted; optimistic ones only while it is written.
enum class Buffering { None, PessimisticRow, OptimisticRow, PessimisticTable, OptimisticTable };

enum class Rows { Current, All };

/// What commit() does with a row that another user has changed since this cursor read it.
enum class OnConflict { Refuse, Overwrite };

enum class Seek {
    Exact,    ///< the whole key, trailing blanks aside
    Prefix,   ///< the first key that begins with the text
    Nearest,  ///< as Prefix, but a miss stays on the next key instead of going past the end
};

struct Order {
    QString tag;  ///< empty: the order of the record numbers
    bool descending = false;

    bool operator==(const Order&) const = default;
};

/// What the buffer holds of one row.
struct RowState {
    bool appended = false;
    bool deletionChanged = false;
    std::vector<int> changedFields;

    bool changed() const { return appended || deletionChanged || !changedFields.empty(); }
};

/// One row of a commit, as the table that an in-memory cursor mirrors must take it.
struct CommittedRow {
    std::optional<Record> before;  ///< nothing for a row that is new, or was deleted until now
    Record changes;                ///< the fields that were set; all of a recalled row
    bool removed = false;
};
using WriteThrough = std::function<void(const std::vector<CommittedRow>& rows)>;

/// An open table, an in-memory cursor or a view, with a current row. Its DataSession owns it.
///
/// As a Row it is the current row; past the end, that reads as a blank row numbered 0. A row is read afresh
/// each time the cursor lands on it, so it shows what other users have committed, with this cursor's buffered
/// changes and the open transaction's on top. Moving and searching pass over rows that the filter refuses,
/// and over deleted rows while the session hides them. Every failure is an Error that names the table.
class Cursor final : public Row {
public:
    struct State;
    explicit Cursor(std::unique_ptr<State> state);
    ~Cursor() override;

    DataSession& session() const;
    /// In capitals.
    const QString& alias() const;
    int workArea() const;
    /// The native path of the table file; empty for an in-memory cursor.
    QString path() const;
    bool isReadOnly() const;
    TableDefinition definition() const;
    bool hasTag(const QString& name) const;
    /// All rows, deleted and filtered ones included.
    int recordCount() const;

    const Structure& structure() const override;
    RecordNumber recordNumber() const override;
    bool isDeleted() const override;
    Value valueAt(int position) const override;

    // Moving. Each answers whether the cursor stands on the row asked for.

    bool atEnd() const { return recordNumber() == 0; }
    bool first();
    bool last();
    /// Forwards it may end past the last row; backwards it stops on the first.
    bool skip(int rows);
    bool next() { return skip(1); }
    bool previous() { return skip(-1); }
    /// Whether or not that row is visible. A number that names no row, 0 among them, goes past the end.
    bool goTo(RecordNumber number);
    /// Reads the current row again; buffered changes stay.
    void reload();

    // Order and filter. Setting either leaves the current row current.

    Order order() const;
    /// Throws kTagNotFound.
    void setOrder(const Order& order);
    const RowPredicate& filter() const;
    /// Empty shows every row. Set it again when what it depends on has changed.
    void setFilter(RowPredicate filter);
    /// The rows for which a logical expression over this cursor's fields is true. A comparison of one field
    /// with a constant is made on the stored bytes of a row where they decide it, so that a scan decodes
    /// only the rows that pass.
    RowPredicate predicateOf(const Expression& condition) const;

    // Searching. A miss leaves the cursor past the end.

    /// Looks for a key in `tag`, or in the current order (kNoOrder when there is none). The order stays.
    bool seek(const Value& key, Seek how = Seek::Exact, const QString& tag = {});
    /// The first row whose fields equal `wanted`, trailing blanks aside. It goes through the tag whose key
    /// begins with most of those fields (`tag`, when one is named and the table has it), and reads the whole
    /// table only when no tag serves. A value that does not fit its field matches nothing.
    bool find(const Record& wanted, const QString& tag = {});
    /// The first row in the current order that `wanted` accepts.
    bool locate(const RowPredicate& wanted);

    // Reading many rows. None of these moves the cursor; the Row that they hand out lasts for that call only.

    /// The numbers of all rows that find() would accept, in its order. Walk these to change those rows.
    std::vector<RecordNumber> findAll(const Record& wanted, const QString& tag = {}) const;
    void forEach(const Record& wanted, const std::function<void(const Row&)>& visit,
                 const QString& tag = {}) const;
    /// Every visible row in the current order. Without an order it reads the file in large blocks.
    void forEach(const std::function<void(const Row&)>& visit) const;
    /// The numbers of the visible rows in the current order, for one pass over the table and one over the
    /// tag.
    std::vector<RecordNumber> recordNumbers() const;
    /// A copy of any row, for as long as the cursor is open; blank when the number names none.
    std::unique_ptr<Row> rowAt(RecordNumber number) const;
    /// Cheap, and different whenever recordNumbers() may have become different through this session, or
    /// through a row or key that another user added. Never the same for two cursors of one session.
    quint64 revision() const;

    // Changing the current row. A text longer than its field is cut, and a number is rounded to the field's
    // decimals; one that is still too wide throws kNumericOverflow. A call that throws changes nothing.
    // A write takes the row's lock by itself (kRecordLocked after the session's lockWait), and writes only
    // the fields that were set, so other users' changes to the rest of the row stay.

    void set(FieldRef field, const Value& value);
    /// Throws kNameNotFound for a name that is no field.
    void update(const Record& changes);
    /// Appends a row and makes it current. Fields that `values` lacks get the table's default (keys included)
    /// or stay blank. Throws kNameNotFound for a name that is no field; see matching().
    void insert(const Record& values = {});
    /// The quick form for loading: one value for each field, in order. Load a file inside a Bulk transaction:
    /// outside any, each row is a commit of its own.
    void insertRow(std::span<const Value> values);
    /// Appends the visible rows of `source`, field by field by name.
    void appendFrom(const Cursor& source);
    /// `values` without the names that are no field here.
    Record matching(const Record& values) const;
    /// Marks the row deleted. It stays current.
    void remove();
    void recall();

    // Buffering.

    Buffering buffering() const;
    /// Throws kPendingChanges while the buffer holds any.
    void setBuffering(Buffering mode);
    RowState rowState() const;
    /// Rows with buffered changes, whatever the filter and deleted ones included.
    std::vector<RecordNumber> changedRows() const;
    /// The field of the current row as it was before the buffered changes.
    Value oldValue(FieldRef field) const;
    /// Writes buffered rows, all of them or none; does nothing on an unbuffered table. When it throws
    /// (kRecordLocked, kUpdateConflict, kDuplicateKey, kWriteFailed), the changes stay in the buffer.
    void commit(Rows rows = Rows::Current, OnConflict onConflict = OnConflict::Refuse);
    void revert(Rows rows = Rows::Current);
    /// For a buffered cursor that mirrors a table elsewhere: `write` gets the rows of each commit first. What
    /// it throws refuses the commit.
    void setWriteThrough(WriteThrough write);

    // Locks hold against every other cursor, in this process or another. One that is taken or released
    // inside a transaction lasts until the transaction ends.

    /// One attempt at the current row's lock. Once granted, the row is read again.
    bool tryLock();
    /// As tryLock(), but waits for the session's lockWait and then throws kRecordLocked.
    void lock();
    /// Locks every row at once, waiting as lock() does; throws kTableLocked.
    void lockTable();
    void unlock();
    /// Releases every lock of this cursor but those that pessimistic buffering still needs.
    void unlockAll();
    /// Returns when all that this cursor has written is on the disk. A transaction does this by itself.
    void flush();

    // The table as a whole. A file must be open exclusively (kNotExclusive) and is never left half written.
    // A Bulk transaction takes in the first two and refuses the others; no other transaction undoes them.

    /// Replaces a tag of the same name.
    void addTag(const Tag& tag);
    /// Removes every row.
    void clear();
    /// Removes the deleted rows for good.
    void pack();
    /// Carries every row over, field by field by name. Throws and changes nothing when a value of a field
    /// that stays would not survive.
    void restructure(const TableDefinition& definition);

    /// Empties a view, fills it again from its source and goes to its first row. Tags, order and filter stay.
    void requery();

private:
    friend class DataSession;
    friend class KeepPosition;
    std::unique_ptr<State> state_;
};

}  // namespace dms
