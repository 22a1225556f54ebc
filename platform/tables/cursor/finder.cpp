/*
 * Turns wanted field values into a search: a probe row that holds them and a route through the tag
 * whose key they narrow best. Finder::search() fills the probe, asks planFor() for a tag and
 * builds the route's prefix from both. The prefix merely narrows the walk, and Search::matches()
 * then compares the wanted fields themselves. Plans are remembered by field list and tag name and
 * hold tag positions, so forget() must be called when the tags or fields change.
 */
#include "platform/tables/cursor/finder.h"

#include <cstring>

namespace dms::tables {
namespace {

// Tells how well a set of fields fits a key: the leading terms they determine, the distinct fields
// in those terms, and whether that is the entire key.
struct Coverage {
    size_t terms = 0;
    size_t fields = 0;
    bool whole = false;

    bool beats(const Coverage& other) const {
        // More fields win, and a whole key breaks a tie: 2 fields of a longer key beat a whole key
        // of 1, but lose to a whole key of 2.
        return terms > 0 && std::pair(fields, whole) > std::pair(other.fields, other.whole);
    }
};

/// How much of the start of a key the given fields determine.
Coverage coverageOf(const TagKey& key, const std::vector<int>& given) {
    Coverage coverage;
    std::set<int> used;
    for (const std::vector<int>& read : key.termFields()) {
        // A prefix cannot skip a term, so counting stops at the first one not determined. For a
        // key on A, B, C with A and C given, terms is 1. A term that reads no field stops it too.
        if (read.empty() ||
            !std::ranges::all_of(read, [&](int field) { return std::ranges::count(given, field); }))
            break;
        // A set, so that a field read by two terms counts once.
        used.insert(read.begin(), read.end());
        ++coverage.terms;
    }
    coverage.fields = used.size();
    coverage.whole = coverage.terms == key.termFields().size();
    return coverage;
}

/// False when the field would hold something else than `value`.
bool setExactly(StoredRow& probe, int field, const Value& value) {
    try {
        probe.layout->set(probe.image, field, value);
    } catch (const Error& error) {
        // A value of the wrong type is reported to the caller; after any other error the field
        // just cannot hold the value, so no row matches.
        if (error.number() == kTypeMismatch)
            throw;
        return false;
    }
    // Reading the value back shows whether it was rounded or cut on its way in.
    const Value held = probe.valueAt(field);
    if (held.is(Value::Type::Date) || held.is(Value::Type::DateTime))
        return held.dateTime() == value.dateTime();
    // The field may hold more bytes than were given, so the wanted ones need only be its
    // beginning.
    if (held.is(Value::Type::Bytes) && value.is(Value::Type::Bytes))
        return held.bytes().startsWith(value.bytes());
    return held == value;
}

}  // namespace

bool Search::matches(const StoredRow& row) const {
    const RowLayout& layout = *row.layout;
    return std::ranges::all_of(fields_, [&](int field) {
        // Null matches null and nothing else, whatever bytes lie in the column.
        if (layout.isNull(probe_, field) || layout.isNull(row.image, field))
            return layout.isNull(probe_, field) == layout.isNull(row.image, field);
        const Column& column = layout.column(field);
        const bool sameBytes = std::memcmp(probe_.bytes.constData() + column.offset,
                                           row.image.bytes.constData() + column.offset, column.width) == 0;
        const FieldType type = layout.structure().fields()[field].type;
        // For Character and Integer the bytes decide either way. For other types equal bytes are
        // enough, except for a memo, which is always compared by value.
        if (type == FieldType::Character || type == FieldType::Integer ||
            (sameBytes && type != FieldType::Memo))
            return sameBytes;
        // Other bytes may still mean the same: a blank number is 0.
        return row.valueAt(field) == layout.value(probe_, field, *row.memo);
    });
}

// The reference points into plans_ and holds only until the next plan is added. The same fields in
// another order make a plan of their own.
const Finder::Plan& Finder::planFor(const TableStore& store, const std::vector<int>& fields,
                                    const QString& tag) const {
    for (const Plan& plan : plans_)
        if (plan.fields == fields && plan.namedTag == tag)
            return plan;

    Plan plan{fields, tag};
    // A tag asked for by name is used even if the fields determine none of its terms. An unknown
    // name falls through to the choice below.
    if (const std::optional<int> named = tag.isEmpty() ? std::nullopt : store.findTag(tag)) {
        plan.tag = *named;
        plan.terms = coverageOf(store.tags()[*named], fields).terms;
        return plans_.emplace_back(plan);
    }
    Coverage best;
    for (int i = 0; i < std::ssize(store.tags()); ++i) {
        const TagKey& key = store.tags()[i];
        // A tag that leaves rows out could miss a match, so it is not chosen here. Among equals
        // the first tag stays.
        if (const Coverage coverage = coverageOf(key, fields); key.holdsEveryRow() && coverage.beats(best)) {
            best = coverage;
            plan.tag = i;
            plan.terms = coverage.terms;
        }
    }
    return plans_.emplace_back(plan);
}

std::optional<Search> Finder::search(const TableStore& store, const Record& wanted,
                                     const QString& tag) const {
    Search search;
    search.fields_.reserve(wanted.size());
    StoredRow probe = store.rowOf(0, store.layout().blank());
    bool possible = true;
    for (const auto& [name, value] : wanted) {
        search.fields_.push_back(probe.structure().indexOf(name));
        // setExactly() stands before possible so that it runs for every value: a wrong type in a
        // later field still throws after an earlier value proved impossible.
        possible = setExactly(probe, search.fields_.back(), value) && possible;
    }
    if (!possible)
        return std::nullopt;

    if (const Plan& plan = planFor(store, search.fields_, tag); plan.tag != kNoTag) {
        const TagKey& key = store.tagAt(plan.tag);
        search.route_ = {
            .tag = plan.tag, .backwards = key.tag().descending, .prefix = key.prefixOf(probe, plan.terms)};
    }
    // Moved only now, because prefixOf() above reads the probe.
    search.probe_ = std::move(probe.image);
    return search;
}

}  // namespace dms::tables
