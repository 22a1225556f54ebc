/*
 * Holds filter conditions as texts with their parts and turns them into one test of a row. Each
 * entry becomes a test of its own; neighbours tied by AND form a group, and the groups are joined
 * by OR. For a layout file the entries are copied into slots that restoring writes to, and the
 * list itself changes only in the final step, which builds it anew through add().
 */
#include "kvu_libs/classlbs/cforms/filter/filter_list.h"

#include <array>

#include "platform/values/text.h"

namespace dms {
namespace {

// The order gives the second index of lacFilterVal: 1 is the field, 2 the operator, 3 the value, 4
// the link. Another order would read stored files into the wrong parts.
constexpr QString FilterEntry::*kParts[] = {&FilterEntry::lcPole, &FilterEntry::lcOperator,
                                            &FilterEntry::lcExpr, &FilterEntry::lcLogOp};

/// A layout file gives the word back without its blanks.
bool joinsByAnd(const FilterEntry& entry) {
    const QString word = trim(entry.lcLogOp);
    return word.isEmpty() || word == "a";
}

bool hasParts(const FilterEntry& entry) {
    return !trim(entry.lcPole).isEmpty();
}

RowPredicate predicateOf(const FilterEntry& entry, const Context& context, const Cursor& cursor,
                         const QStringList& columnSources, const FilterList::Withheld& withheld) {
    if (!hasParts(entry))
        return [read = sourceReader(context, cursor, entry.lcFilter)](const Row& row) {
            return read(row).logical();
        };

    const QString field = trim(entry.lcPole);
    const auto position = fieldPosition(cursor, field);
    // Must come before sourceReader(), which compiles whatever is no field: a text in lcPole that
    // is neither a field nor a known binding would otherwise become an expression.
    if (!position && !columnSources.contains(field, Qt::CaseInsensitive))
        throw Error(kNameNotFound, QString("Tabulka %1 nemá pole %2.").arg(cursor.alias(), field), field);
    // Which rows pass would tell what the user may not see.
    if (entry.fromFile && withheld && withheld(field))
        throw Error(kAccessDenied, QString("Podle údaje %1 nemáte právo filtrovat.").arg(field), field);
    const auto comparison = comparisonWithCode(entry.lcOperator);
    if (!comparison)
        throw Error(kInvalidArgument, QString("Podmínka má neznámý operátor „%1“.").arg(entry.lcOperator));

    const RowValue read = sourceReader(context, cursor, field);
    // A binding has no declared type, so it is read once from the cursor to learn it.
    const Value::Type type = position ? cursor.structure()[*position].valueType() : read(cursor).type();
    return Condition::parse(field, *comparison, entry.lcExpr, type, context.formats()).predicate(read);
}

}  // namespace

FilterEntry FilterEntry::of(const QString& field, Comparison comparison, const QString& typed,
                            const QString& link) {
    const QString value = needsValue(comparison) ? trim(typed) : QString();
    // One arg() call fills all three places at once, so a "%2" in the typed value stays as it is.
    // The outer trim drops the blank that an empty value leaves: CENA with Empty gives "CENA []".
    return {trim(QString("%1 %2 %3").arg(field, codeOf(comparison), value)), field, codeOf(comparison), value,
            link};
}

bool FilterList::add(const FilterEntry& entry) {
    const QString text = trim(entry.lcFilter);
    if (text.isEmpty() || size() == kSlots || std::ranges::count(entries_, text, &FilterEntry::lcFilter) > 0)
        return false;
    entries_.push_back(entry);
    entries_.back().lcFilter = text;
    return true;
}

bool FilterList::remove(const QString& lcFilter) {
    return std::erase_if(entries_,
                         [&](const FilterEntry& entry) { return entry.lcFilter == trim(lcFilter); }) > 0;
}

QString FilterList::text() const {
    QString joined;
    QString link;
    for (const FilterEntry& entry : entries_) {
        joined += link + entry.lcFilter;
        // The link stands between this entry and the next, so that of the last is not written: A
        // with "a", B with "o" and C give "A .AND. B .OR. C".
        link = joinsByAnd(entry) ? " .AND. " : " .OR. ";
    }
    return joined;
}

RowPredicate FilterList::predicate(const Context& context, const Cursor& cursor,
                                   const QStringList& columnSources, const Withheld& withheld) const {
    std::vector<RowPredicate> alternatives;
    std::vector<RowPredicate> together;
    for (const FilterEntry& entry : entries_) {
        together.push_back(predicateOf(entry, context, cursor, columnSources, withheld));
        // An OR, or the end of the list, closes the group. The same A, B and C make the groups {A,
        // B} and {C}: a row passes when A and B both hold, or when C does.
        if (!joinsByAnd(entry) || &entry == &entries_.back())
            alternatives.push_back(allOf(std::exchange(together, {})));
    }
    return anyOf(std::move(alternatives));
}

void FilterList::addLayoutProperties(LayoutProperties& properties, const Check& check) {
    // Shared because the functions added below refer to its slots and run after this method has
    // returned; the final step keeps it alive. That step also holds `this`, so the list must
    // outlive the properties.
    const auto stored = std::make_shared<std::array<FilterEntry, kSlots>>();
    std::ranges::copy(entries_, stored->begin());
    for (int slot = 0; slot < kSlots; ++slot)
        properties.add(QString("lacFilter(%1)").arg(slot + 1), (*stored)[slot].lcFilter);
    for (int slot = 0; slot < kSlots; ++slot) {
        FilterEntry& entry = (*stored)[slot];
        for (int number = 0; number < std::ssize(kParts); ++number) {
            const auto part = kParts[number];
            properties.add(
                QString("lacFilterVal(%1,%2)").arg(slot + 1).arg(number + 1),
                [&entry, part] { return entry.*part; },
                [&entry, part](const Value& value) {
                    entry.*part = value.text();
                    entry.fromFile = true;
                });
        }
    }

    properties.afterRestoring([this, stored, check] {
        const std::vector<FilterEntry> own = std::exchange(entries_, {});
        std::optional<Error> refusal;
        for (FilterEntry& entry : *stored) {
            if (!hasParts(entry)) {
                // A text alone stays only when the list already had it, so the program's own
                // expressions survive and a different text from the file is dropped. Unused slots
                // are dropped here too, as add() lets no empty text into the list.
                if (std::ranges::count(own, entry.lcFilter, &FilterEntry::lcFilter) > 0)
                    add(entry);
                continue;
            }
            try {
                if (check)
                    check(entry);
            } catch (const Error& error) {
                refusal = refusal.value_or(error);
                continue;  // nor is it written back
            }
            // What is applied is made of the parts, and so is what the user is shown.
            if (const auto comparison = comparisonWithCode(entry.lcOperator))
                entry.lcFilter =
                    FilterEntry::of(trim(entry.lcPole), *comparison, entry.lcExpr, entry.lcLogOp).lcFilter;
            add(entry);
        }
        if (refusal)
            throw *refusal;
    });
}

}  // namespace dms
