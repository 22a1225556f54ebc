/*
 * Record keeps its entries in a vector in the order they were first set, and its lookups, changes
 * and removals by reference all go through find(), a search from the front. A position therefore
 * shifts when an earlier entry is removed. Row builds its texts and its detached copy on the
 * virtual structure() and valueAt().
 */
#include "platform/values/row.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {

// Going through set() keeps names distinct: a=1, b=2, A=3 ends as a=3, b=2, with the first
// spelling and place.
Record::Record(std::initializer_list<Entry> entries) {
    entries_.reserve(entries.size());
    for (const auto& [name, value] : entries)
        set(name, value);
}

std::optional<int> Record::find(FieldRef field) const {
    if (field.position >= 0)
        return field.position < size() ? std::optional(field.position) : std::nullopt;
    for (int position = 0; position < size(); ++position) {
        if (field.names(entries_[position].first))
            return position;
    }
    return std::nullopt;
}

bool Record::has(FieldRef field) const {
    return find(field).has_value();
}

const Value& Record::value(FieldRef field) const {
    if (const auto position = find(field))
        return entries_[*position].second;
    throw Error(kNameNotFound, QString("Záznam nemá hodnotu %1.").arg(field.label()), field.label());
}

Record& Record::set(const QString& name, Value value) {
    if (const auto position = find(name))
        entries_[*position].second = std::move(value);
    else
        entries_.emplace_back(name, std::move(value));
    return *this;
}

Record& Record::merge(const Record& other) {
    for (const auto& [name, value] : other)
        set(name, value);
    return *this;
}

Record& Record::remove(const QString& name) {
    if (const auto position = find(name))
        entries_.erase(entries_.begin() + *position);
    return *this;
}

// Memo texts are trimmed too, unlike in Row::textAt(), since an entry does not know its field
// type.
QString Record::text(FieldRef field) const {
    return trimRight(value(field).text());
}

bool Record::operator==(const Record& other) const {
    // Order counts: the same entries in another order are unequal.
    return std::ranges::equal(entries_, other.entries_, [](const Entry& a, const Entry& b) {
        return sameName(a.first, b.first) && a.second == b.second;
    });
}

QString Row::textAt(int position) const {
    const bool memo = structure()[position].type == FieldType::Memo;
    QString stored = valueAt(position).text();
    return memo ? stored : trimRight(std::move(stored));
}

Record Row::record() const {
    // A structure's names are distinct, so none has to be looked for.
    Record copy;
    copy.entries_.reserve(structure().size());
    // The copy's size before each addition is the position of the field being read.
    for (const Field& field : structure())
        copy.entries_.emplace_back(field.name, valueAt(copy.size()));
    return copy;
}

}  // namespace dms
