#pragma once

#include "kvu_libs/classlbs/cforms/filter/condition.h"
#include "kvu_libs/classlbs/cforms/layout/layout_properties.h"

namespace dms {

/// One condition of the filter list. With a text alone, it is an expression of the program's own.
struct FilterEntry {
    QString lcFilter;    ///< its text, by which the list knows it
    QString lcPole;      ///< field
    QString lcOperator;  ///< see codeOf()
    QString lcExpr;      ///< the value, as it is typed
    QString lcLogOp;     ///< ties it to the next one: empty or " a " is AND, any other word OR
    /// Restored from a layout file, which the user can write: it may not name what the user may not see.
    bool fromFile = false;

    /// With a text made of the parts.
    static FilterEntry of(const QString& field, Comparison comparison, const QString& typed,
                          const QString& link = {});

    bool operator==(const FilterEntry&) const = default;
};

/// Up to twenty conditions, joined so that AND binds before OR.
class FilterList {
public:
    static constexpr int kSlots = 20;

    /// False when its text is empty or already there, or when the list is full.
    bool add(const FilterEntry& entry);
    /// False when no condition has that text.
    bool remove(const QString& lcFilter);
    void clear() { entries_.clear(); }

    const std::vector<FilterEntry>& entries() const { return entries_; }
    int size() const { return static_cast<int>(entries_.size()); }
    /// The texts, joined by " .AND. " and " .OR. ".
    QString text() const;

    /// Answers whether the user may not see what a field or binding holds.
    using Withheld = std::function<bool(const QString& field)>;

    /// Empty for an empty list. A condition may name a field of the cursor or one of `columnSources`. Throws
    /// kNameNotFound for any other, kAccessDenied for a condition from a file that names one that is
    /// `withheld`, and kTypeMismatch for a value that does not fit.
    RowPredicate predicate(const Context& context, const Cursor& cursor,
                           const QStringList& columnSources = {}, const Withheld& withheld = {}) const;

    /// Throws, as predicate() does, when the condition cannot be applied.
    using Check = std::function<void(const FilterEntry&)>;

    /// `lacFilter(i)` and `lacFilterVal(i,j)`. A stored condition without parts is dropped, as its text is
    /// never evaluated; one with parts takes the text made of them. A condition that `check` refuses is left
    /// out, and the restoring fails with the first refusal.
    void addLayoutProperties(LayoutProperties& properties, const Check& check = {});

private:
    std::vector<FilterEntry> entries_;
};

}  // namespace dms
