/*
 * Turns the fixed conditions and the find boxes into one filter, applied as row predicates on the
 * table or handed to the form for its query. Both create_filter and create_filter_sql collect
 * through forEachCondition and run inside buildFilter, which handles errors, the move to the first
 * row and the colour of the causing box. A box takes part only while its llFind is set; markBoxes,
 * chooseOperator and clear maintain that flag before a filter is built.
 */
#include "kvu_libs/classlbs/cfind/find_cnt.h"
#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "kvu_libs/classlbs/cforms/filter/first_row.h"
#include "platform/values/text.h"

namespace dms {
namespace {

/// Throws kTypeMismatch for a number or a range that cannot be read.
std::optional<Condition> conditionOf(const find_txt& box) {
    const Comparison comparison = box.comparison();
    if (!box.llFind)
        return std::nullopt;
    if (needsValue(comparison)) {
        // A date box fits its operator in two cases: a range holds no single date, and any other
        // operator that needs a value holds one. A half-typed date therefore adds no condition
        // instead of raising an error.
        const bool wrongForm =
            box.lcTyp == FindType::Date && box.holdsDate() == (comparison == Comparison::Between);
        if (wrongForm || box.lcTyp == FindType::Other || box.value().isEmpty())
            return std::nullopt;
        if (box.holdsDate())
            return Condition{box.key.lcControlSource, comparison, box.value()};
    }
    return Condition::parse(box.key.lcControlSource, comparison, box.typed(), comparedTypeOf(box.lcTyp),
                            box.context().formats());
}

}  // namespace

void find_cnt::forEachCondition(const ConditionVisit& visit) const {
    for (const auto& fixed : {lcDefaultNodeFilter, lcDefaultFilter}) {
        if (fixed)
            visit(*fixed, nullptr);
    }
    for (const find_txt* box : boxes_) {
        const SortingColumn* column = columnOf(*box);
        if (!column || column->masked)
            continue;
        if (auto condition = conditionOf(*box))
            visit(std::move(*condition), column);
    }
}

void find_cnt::markBoxes() {
    for (find_txt* box : boxes_) {
        // Operators that need no value keep the flag that chooseOperator or clear gave them, since
        // an empty box says nothing about them.
        if (needsValue(box->comparison()))
            box->llFind = !box->value().isEmpty();
    }
}

void find_cnt::create_filter(find_txt* loObj1) {
    // Without a causing box the flags stand as the caller left them.
    if (loObj1)
        markBoxes();
    buildFilter(loObj1, [&] {
        std::vector<RowPredicate> tests;
        forEachCondition([&](Condition condition, const SortingColumn* column) {
            // The predicate is made before the condition is moved into lcFilter. A computed column
            // is tested through its own function, everything else through a reader for the
            // condition's field.
            tests.push_back(condition.predicate(column && column->compute
                                                    ? column->compute
                                                    : sourceReader(context(), table(), condition.field)));
            lcFilter.push_back(std::move(condition));
        });
        setTableFilter(allOf(std::move(tests)));
    });
}

void find_cnt::create_filter_sql(find_txt* loObj1) {
    markBoxes();
    buildFilter(loObj1, [&] {
        forEachCondition([&](Condition condition, const SortingColumn*) {
            // Only the field part of the path goes to the query, without the table's name.
            if (const auto path = FieldPath::parse(condition.field))
                condition.field = path->field;
            condition.literal = true;
            lcFilter.push_back(std::move(condition));
        });
        auto* host = formAs<FindQueryHost>();
        // With no conditions left the table's filter is dropped and the form is not asked, so a
        // form that is no FindQueryHost raises the error only when there is something to filter.
        if (lcFilter.empty())
            setTableFilter({});
        else if (host)
            host->set_filter_sql(lcFilter, lcAlias);
        else
            throw Error(kNameNotFound, "Formulář neumí zadat vlastní dotaz.", form().objectName());
    });
}

void find_cnt::rebuildFilter(find_txt* cause) {
    tnSql == kQuery ? create_filter_sql(cause) : create_filter(cause);
}

void find_cnt::buildFilter(find_txt* cause, const std::function<void()>& apply) {
    if (!grid_)
        return;
    // This run already covers whatever the timer was waiting to apply.
    Timer1_.stop();
    context().session.select(lcAlias);
    for (find_txt* box : boxes_)
        box->lcOldValue = box->typed();
    // The apply step only appends, so the list has to start empty.
    lcFilter.clear();
    bool applied = true;
    try {
        apply();
        if (cause || !lcFilter.empty())
            goToFirstRow();
    } catch (const Error& error) {
        applied = false;
        // A type mismatch comes from an entry that cannot be read, so it is shown to the user but
        // not logged. The list may be half filled at this point and is emptied along with the
        // table's filter.
        if (error.number() != kTypeMismatch)
            context().log(error, objectName());
        lcFilter.clear();
        setTableFilter({});
        goToFirstRow();
        context().desktop.show({context().text("KVU10218"), context().text("KVU54"), Icon::Information});
    }
    if (cause)
        colour(*cause, applied && !table().atEnd());
    showRow();
}

void find_cnt::setTableFilter(RowPredicate conditions) {
    if (auto* base = formAs<cbaseform>())
        base->narrowRows(table(), std::move(conditions));
    else
        table().setFilter(std::move(conditions));
}

void find_cnt::goToFirstRow() {
    goToFirstRowOf(table(), *grid_);
}

void find_cnt::chooseOperator(find_txt& box, Comparison comparison) {
    box.button->setOperator(comparison);
    box.llFind = !needsValue(comparison) || !box.value().isEmpty();
    Find_cmdclear->rearm();
    // What was typed for a range means nothing to the other operators, and the other way round.
    if (!isValidFindEntry(box.text(), box.lcTyp, comparison, context().formats()))
        box.empty();
    rebuildFilter();
    // rebuildFilter has no causing box here and skips this move when no condition is in force.
    goToFirstRow();
    // The box may be emptied only after the filter was built from its value; before that, its
    // condition would be lost.
    if (box.value().isEmpty() || (box.lcTyp == FindType::Date && tnSql == kTable)) {
        box.empty();
        box.lcOldValue = "";
    }
    colour(box, !table().atEnd());
    showRow();
    box.setFocus();
}

void find_cnt::clear() {
    // The first click empties the boxes but keeps their operators and leaves the button enabled.
    // The second also sets the operators back to Equal and disables it. Later stages only rebuild
    // the filter.
    const int stage = Find_cmdclear->lnStav++;
    for (find_txt* box : boxes_) {
        if (stage == 1)
            box->button->setOperator(Comparison::Equal);
        if (stage <= 1) {
            box->empty();
            box->llFind = false;
            colour(*box, false);
        }
    }
    if (stage > 0)
        Find_cmdclear->setEnabled(false);
    rebuildFilter();
    // With no condition in force rebuildFilter leaves the row alone, which could be past the end.
    if (grid_ && table().atEnd()) {
        goToFirstRow();
        showRow();
    }
}

void find_cnt::toggle(bool llNoClear) {
    if (!llNoClear)
        clear();
    // In query mode the switch can only lead to filtering; otherwise it flips between the two
    // modes.
    showMode(tnSql == kQuery || !isFiltering() ? find_filtr::kFilter : find_filtr::kSeek);
    if (!findMember(form(), "Ccmgtools"))
        return;
    if (llNoClear) {
        // Passing a box as the cause makes create_filter call markBoxes, so that the values kept
        // in the boxes count.
        rebuildFilter(boxes_.empty() ? nullptr : boxes_.front());
        Find_cmdclear->setEnabled(true);
    } else if (auto* base = formAs<cbaseform>(); base && isFiltering()) {
        base->delfilter("ALL");
    }
}

void find_cnt::showMode(find_filtr::Mode mode) {
    Find_filtr->setMode(mode);
    if (tnSql == kQuery) {
        Find_filtr->setPicture("gridfilter16.bmp");
        Find_filtr->setToolTip("Filtrování záznamů ...");
    }
    if (auto* tools = findMember<ccmgtools4>(form(), "Ccmgtools")) {
        tools->ccmdFilter->setEnabled(!isFiltering());
        tools->ccmdFilter->lnOldEnabled = !isFiltering();  // what a save or a revert puts back
    }
    // Has to follow setMode, because isFiltering decides which boxes are shown and whether their
    // buttons are enabled.
    refrfind();
}

}  // namespace dms
