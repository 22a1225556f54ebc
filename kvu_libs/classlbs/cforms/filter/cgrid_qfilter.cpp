/*
 * Asks for one filter condition on a grid column in a modal dialog. The column's type decides
 * which comparisons are offered and how the typed text is checked. OK parses the text as a test
 * and, if that succeeds, stores a `FilterEntry` built from the text itself. `cfilter_par` turns
 * unsuitable columns away beforehand and reads the result once the dialog has ended.
 */
#include "kvu_libs/classlbs/cforms/filter/cgrid_qfilter.h"

#include <QFormLayout>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "platform/values/text.h"
#include "platform/widgets/controls/choices.h"
#include "platform/widgets/controls/containers.h"
#include "platform/widgets/grid/grid.h"

namespace dms {
namespace {

constexpr auto kTitle = "Rychlý filtr";

// A column bound to a field has that field's type; for an expression, the type of the column's
// present value is taken. The grid must have a source, which `cfilter_par` checks before it
// creates the dialog.
Value::Type valueTypeOf(const GridColumn& column) {
    const Cursor& table = *column.grid().source();
    const auto position = fieldPosition(table, column.controlSource);
    return position ? table.structure()[*position].valueType() : column.value().type();
}

// Refers to the column without owning it, so the column must outlive the dialog.
class frmqfilter : public Form {
public:
    frmqfilter(Context& context, const GridColumn& column, QString joinedTo)
        : Form(context, "frmqfilter"),
          column_(column),
          type_(valueTypeOf(column)),
          joinedTo_(std::move(joinedTo)) {}

    // Stays empty unless `confirm` succeeds, which is how the caller recognises a cancelled
    // dialog.
    std::optional<FilterEntry> result;

protected:
    void createMembers() override {
        setWindowTitle(kTitle);
        auto* caption = new Label(this, "lblColumn", trim(column_.header.caption));
        caption->setBold(true);
        comparison_ = new ComboBox(this, "cmbOperator");
        value_ = new TextBox(this, "txtValue");
        link_ = new OptionGroup(this, "opgLink", {"a zároveň", "nebo"}, Qt::Horizontal);

        auto* rows = new QFormLayout(this);
        rows->setSizeConstraint(QLayout::SetFixedSize);
        // Conditions that a layout has restored show nowhere else until they take effect with this one.
        if (!joinedTo_.isEmpty()) {
            auto* earlier = new Label(this, "lblJoinedTo", joinedTo_);
            earlier->setWordWrap(true);
            rows->addRow("Dosavadní podmínky", earlier);
        }
        rows->addRow("Sloupec", caption);
        rows->addRow("Podmínka", comparison_);
        rows->addRow("Hodnota", value_);
        rows->addRow("Další podmínku připojit", link_);
        rows->addRow(makeButtons());
    }

    bool Init() override {
        comparison_->setChoices(comparisonChoices());
        comparison_->setValue(comparison_->choices().front().value);
        // The handler is attached after the first comparison is set, so `followComparison` is
        // called once by hand below to bring the value box into line.
        comparison_->onChange = [this] { followComparison(); };
        value_->setValue(startValue());
        value_->setWidthInCharacters(28);
        value_->selectOnEntry = true;
        link_->setValue(1);
        followComparison();
        // For a logical column neither choice needs a value, so the box is disabled and cannot
        // take the focus.
        if (value_->isEnabled())
            value_->setFocus();
        return true;
    }

private:
    QLayout* makeButtons() {
        auto* ok = new ccmdok(this);
        auto* cancel = new ccmdstorno(this);
        ok->onClick = [this] { confirm(); };
        setDefaultButton(ok);
        setCancelButton(cancel);
        return rowOfButtons({ok, cancel});
    }

    // A logical column needs no typed value: "Ano" is stored as NotEmpty and "Ne" as Empty, since
    // false counts as empty.
    std::vector<Choice> comparisonChoices() const {
        if (type_ == Value::Type::Logical)
            return {{"Ano", codeOf(Comparison::NotEmpty)}, {"Ne", codeOf(Comparison::Empty)}};
        std::vector<Choice> choices;
        for (const Comparison comparison : comparisonsFor(type_))
            choices.push_back({promptOf(comparison, context(), type_), codeOf(comparison)});
        return choices;
    }

    // Offers the current value only in a form that can be typed back. A date with time is cut to
    // its date, as conditions are read as dates, and a text to its first line: "AB\rCD" gives
    // "AB".
    QString startValue() const {
        const Value value = column_.value();
        if (value.isEmpty() || type_ == Value::Type::Logical)
            return {};
        const QString shown =
            displayText(type_ == Value::Type::DateTime ? value.date() : value, {}, context().formats());
        return shown.section(u'\r', 0, 0).trimmed();
    }

    // The code is known, because the choices are built with `codeOf`; for any other text `value()`
    // would throw.
    Comparison comparison() const { return comparisonWithCode(comparison_->value().text()).value(); }

    void followComparison() {
        value_->setEnabled(needsValue(comparison()));
        value_->setPlaceholderText(comparison() == Comparison::Between ? "od;do" : "");
    }

    void confirm() {
        const QString field = trim(column_.controlSource);
        const QString typed = value_->value().text();
        try {
            // The parsed condition is thrown away; the call is there for its error. On an error
            // the dialog stays open with the typed text, and the focus returns to it.
            Condition::parse(field, comparison(), typed, type_, context().formats());
        } catch (const Error& error) {
            context().desktop.show({error.text(), kTitle, Icon::Warning});
            value_->setFocus();
            return;
        }
        // Option 1 joins with "a", the other with "nebo". The result must be set before `release`
        // ends the dialog.
        result = FilterEntry::of(field, comparison(), typed, link_->value() == 1 ? " a " : " nebo ");
        release();
    }

    const GridColumn& column_;
    const Value::Type type_;
    const QString joinedTo_;
    ComboBox* comparison_ = nullptr;
    TextBox* value_ = nullptr;
    OptionGroup* link_ = nullptr;
};

}  // namespace

std::optional<FilterEntry> cfilter_par(GridColumn& column, const QString& joinedTo) {
    Context& context = column.grid().context();
    // A filter on a masked column would give its values away.
    if (column.masked || trim(column.controlSource).isEmpty() || !column.grid().source()) {
        context.desktop.show({"Podle tohoto sloupce nelze filtrovat.", kTitle, Icon::Information});
        return std::nullopt;
    }
    const auto dialog = createForm<frmqfilter>(context, column, joinedTo);
    // The form may not come into being, which counts as a cancelled dialog.
    if (!dialog)
        return std::nullopt;
    dialog->showModal();
    return dialog->result;
}

}  // namespace dms
