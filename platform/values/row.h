#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/values/structure.h"

namespace dms {

/// Values by field name, detached from any table: a row to insert, changes to make, values to look for, or
/// a copy of a row. Names are compared without regard to case and keep the order in which they were set.
class Record {
public:
    using Entry = std::pair<QString, Value>;

    Record() = default;
    Record(std::initializer_list<Entry> entries);

    bool has(FieldRef field) const;
    /// Throws kNameNotFound.
    const Value& value(FieldRef field) const;
    /// Replaces the value, or adds the name.
    Record& set(const QString& name, Value value);
    /// Sets every value of `other`.
    Record& merge(const Record& other);
    Record& remove(const QString& name);

    /// Without trailing blanks.
    QString text(FieldRef field) const;
    Decimal number(FieldRef field) const { return value(field).number(); }
    qint64 integer(FieldRef field) const { return number(field).toInt64(); }
    bool logical(FieldRef field) const { return value(field).logical(); }
    QDate date(FieldRef field) const { return value(field).date(); }

    int size() const { return static_cast<int>(entries_.size()); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const Record& other) const;

private:
    friend class Row;

    std::optional<int> find(FieldRef field) const;

    std::vector<Entry> entries_;
};

/// A row's place in its table, from 1. A new row that is not yet written has a negative number; 0 is no row.
using RecordNumber = qint32;

/// Read access to one row of a table. A field that the row lacks throws kNameNotFound.
class Row {
public:
    virtual ~Row() = default;

    virtual const Structure& structure() const = 0;
    virtual RecordNumber recordNumber() const = 0;
    virtual bool isDeleted() const = 0;
    /// The value as stored: the text of a character field is as long as the field is wide.
    virtual Value valueAt(int position) const = 0;

    Value value(FieldRef field) const { return valueAt(structure().indexOf(field)); }
    /// A character field without its trailing blanks; a memo as it is.
    QString text(FieldRef field) const {
        return textAt(field.position >= 0 ? field.position : structure().indexOf(field));
    }
    Decimal number(FieldRef field) const { return value(field).number(); }
    qint64 integer(FieldRef field) const { return number(field).toInt64(); }
    bool logical(FieldRef field) const { return value(field).logical(); }
    QDate date(FieldRef field) const { return value(field).date(); }
    QDateTime dateTime(FieldRef field) const { return value(field).dateTime(); }

    /// A copy of every field.
    Record record() const;

protected:
    /// For rows that have a quicker way to text() than through valueAt().
    virtual QString textAt(int position) const;
};

using RowPredicate = std::function<bool(const Row&)>;

}  // namespace dms
