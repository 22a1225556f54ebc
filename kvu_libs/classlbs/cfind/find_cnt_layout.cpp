/*
 * Ties the find bar's state to named entries of a layout file. Each entry pairs a getter, which
 * turns a member into text, with a setter, which checks stored text and puts it back. The setters
 * touch single members only; the filter itself is built once, in the step registered with
 * afterRestoring(). The lambdas refer to the bar and its boxes, so both must outlive the
 * properties.
 */
#include "kvu_libs/classlbs/cfind/find_cnt.h"
#include "platform/values/text.h"

// The bar's rows in its form's layout file.
namespace dms {
namespace {

/// The field, the operator's code and the value as it is typed, with a blank between them.
QString storedText(const Condition& condition, const Formats& formats) {
    // A range is written as its box shows it: bounds 10 and 20 end as "10;20". A null value adds
    // nothing.
    QString typed = condition.value.isNull() ? QString() : displayText(condition.value, {}, formats);
    if (condition.comparison == Comparison::Between)
        typed += ';' + displayText(condition.upperBound, {}, formats);
    // Without a value the text would end in the blank behind the operator's code; trim() removes
    // it.
    return trim(condition.field + ' ' + codeOf(condition.comparison) + ' ' + typed);
}

Comparison storedComparison(const QString& code) {
    if (const auto comparison = comparisonWithCode(code))
        return *comparison;
    throw Error(kInvalidArgument, QString("„%1“ není operátor filtru.").arg(code));
}

/// Only a field of the table is accepted, so the file cannot bring in an expression.
Condition storedCondition(const QString& text, const Cursor& table, const Formats& formats) {
    // Sections are cut at blanks: with an operator code X, "F X a b" gives the field "F", the code
    // "X" and the value "a b". The last section runs to the end, so a value may contain blanks,
    // but a code may not.
    const QString field = text.section(u' ', 0, 0);
    const auto position = fieldPosition(table, field);
    if (!position)
        throw Error(kNameNotFound, QString("Pole %1 v tabulce není.").arg(field), field);
    return Condition::parse(field, storedComparison(text.section(u' ', 1, 1)), text.section(u' ', 2),
                            table.structure()[*position].valueType(), formats);
}

void addBoxProperties(LayoutProperties& properties, const QString& prefix, find_txt& box) {
    const Formats formats = box.context().formats();
    properties.add(
        prefix + box.objectName() + ".value", [&box, formats] { return layoutText(box.value(), formats); },
        [&box, formats](const Value& stored) {
            // The stored text decides, not the box's operator: a semicolon marks a range, which a
            // date box keeps as text.
            const bool date = box.lcTyp == FindType::Date && !stored.text().contains(u';');
            box.setValue(date ? layoutValue(stored.text(), Value::Type::Date, formats) : stored);
        },
        !box.value().isEmpty());

    const auto restoreOperator = [&box](const Value& code) {
        const Comparison comparison = storedComparison(code.text());
        // A known operator can still be wrong for the column's type. It is refused before the
        // button changes, so the box keeps its former operator.
        if (std::ranges::count(comparisonsFor(comparedTypeOf(box.lcTyp)), comparison) == 0)
            throw Error(kTypeMismatch, QString("Operátor %1 se k tomuto sloupci nehodí.").arg(code.text()));
        box.button->setOperator(comparison);
        // An operator without a value takes part in the filter although its box stays empty.
        box.llFind = !needsValue(comparison);
        // What counts as empty depends on the operator, a null date or a blank text, so an empty
        // box is emptied anew.
        if (box.value().isEmpty())
            box.empty();
    };
    // Both names carry the same code, so restoring either one sets the operator.
    for (const char* property : {".Caption", ".lcOperator"}) {
        properties.add(
            prefix + box.button->objectName() + property, [&box] { return codeOf(box.comparison()); },
            restoreOperator, !codeOf(box.comparison()).startsWith(u'='));
    }
}

}  // namespace

void find_cnt::addLayoutProperties(LayoutProperties& properties, const QString& path) {
    const QString prefix = path + '.';
    properties.add(
        prefix + "lcDefaultFilter",
        [this] { return lcDefaultFilter ? storedText(*lcDefaultFilter, context().formats()) : QString(); },
        [this](const Value& text) {
            lcDefaultFilter = storedCondition(text.text(), table(), context().formats());
        });
    properties.add(
        prefix + "find_filtr.lnStav", [this] { return static_cast<int>(Find_filtr->lnStav); },
        [this](const Value& mode) { showMode(mode.isEmpty() ? find_filtr::kSeek : find_filtr::kFilter); });
    for (find_txt* box : boxes_)
        addBoxProperties(properties, prefix, *box);
    // A default filter has to be applied even while the bar is seeking; otherwise a bar in seek
    // mode leaves the rows alone.
    properties.afterRestoring([this] {
        if (isFiltering()) {
            markBoxes();
            Find_cmdclear->rearm();
        }
        if (isFiltering() || lcDefaultFilter)
            rebuildFilter();
    });
}

}  // namespace dms
