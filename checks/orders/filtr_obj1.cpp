/*
 * Lets the user choose a scope of orders and at most one extra condition, and turns both into an
 * OrderCondition. Control runs down the form: a change of field refills the comparisons in
 * followField(), and that ends in followComparison(), which decides whether the value box is open.
 * confirm() builds the condition and closes the form only if that works, so lcReturn counts only
 * when lnReturn is kConfirmed.
 */
#include "checks/orders/filtr_obj1.h"

#include <QFormLayout>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "platform/values/text.h"

namespace dms {

filtr_obj1::filtr_obj1(Context& browser, const TickList& orders, const QString& table, const QString& title)
    : Form(browser, "filtr_obj1"), orders_(orders), table_(session().cursor(table)) {
    setWindowTitle(title);
}

void filtr_obj1::createMembers() {
    // The captions stand in the order of the OrderScope values, because Init() and scope() convert
    // between option numbers and that type by a plain cast.
    scope_ = new OptionGroup(this, "opgScope",
                             {"Aktuální " + trim(orders_.rows.text("kobje")),
                              QString("Označené (%1)").arg(orders_.tickCount()), "Všechny v tomto skladu"});
    field_ = new ComboBox(this, "cmbField");
    comparison_ = new ComboBox(this, "cmbOperator");
    comparison_->setMinimumContentsLength(26);
    value_ = new TextBox(this, "txtValue");
    auto* ok = new ccmdok(this);
    auto* cancel = new ccmdstorno(this);
    field_->onChange = [this] { followField(); };
    comparison_->onChange = [this] { followComparison(); };
    ok->onClick = [this] { confirm(); };
    setDefaultButton(ok);
    setCancelButton(cancel);

    auto* rows = new QFormLayout(this);
    rows->setSizeConstraint(QLayout::SetFixedSize);
    rows->addRow("Objednávky", scope_);
    rows->addRow("Jen podle údaje", field_);
    rows->addRow("Podmínka", comparison_);
    rows->addRow("Hodnota", value_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    rows->addRow(buttons);
}

bool filtr_obj1::Init() {
    // Ticks win: with 3 ticked orders, Ticked is preselected. Without ticks it is Current, or All
    // when there is no current row, so the preselected option is never a disabled one.
    const bool anyTicked = orders_.tickCount() > 0;
    scope_->option(static_cast<int>(OrderScope::Current)).setEnabled(!orders_.rows.atEnd());
    scope_->option(static_cast<int>(OrderScope::Ticked)).setEnabled(anyTicked);
    scope_->setValue(static_cast<int>(anyTicked              ? OrderScope::Ticked
                                      : orders_.rows.atEnd() ? OrderScope::All
                                                             : OrderScope::Current));

    // The empty value of the first choice is what chosenField() takes for no field.
    std::vector<Choice> fields{{"(bez další podmínky)", ""}};
    for (const Field& field : table_.structure())
        fields.push_back({field.caption.isEmpty() ? field.name : field.caption, field.name});
    field_->setChoices(std::move(fields));
    field_->setValue("");
    followField();
    return true;
}

// Null means no extra condition. The pointer leads into the table's structure and is not owned.
const Field* filtr_obj1::chosenField() const {
    const Value name = field_->value();
    return name.isEmpty() ? nullptr : &table_.structure()[name.text()];
}

Comparison filtr_obj1::comparison() const {
    return comparisonWithCode(comparison_->value().text()).value_or(Comparison::Equal);
}

void filtr_obj1::followField() {
    const Field* field = chosenField();
    std::vector<Choice> choices;
    // Without a field the list is still filled, as for text, so that front() below has an entry;
    // the box is merely disabled.
    const Value::Type type = field ? field->valueType() : Value::Type::Text;
    for (const Comparison each : comparisonsFor(type))
        choices.push_back({promptOf(each, context(), type), codeOf(each)});
    comparison_->setChoices(choices);
    comparison_->setValue(choices.front().value);
    comparison_->setEnabled(field);
    followComparison();
}

void filtr_obj1::followComparison() {
    value_->setEnabled(chosenField() && needsValue(comparison()));
    value_->setPlaceholderText(comparison() == Comparison::Between ? "od;do" : "");
}

OrderScope filtr_obj1::scope() const {
    return static_cast<OrderScope>(scope_->value().number().toInt());
}

OrderCondition filtr_obj1::condition() const {
    OrderCondition all = ordersInScope(orders_, context().warehouse().sklad_id, scope());
    if (const Field* field = chosenField()) {
        all.push_back(Condition::parse(field->name, comparison(), value_->value().text(), field->valueType(),
                                       context().formats()));
    }
    return all;
}

void filtr_obj1::confirm() {
    // If building the condition throws an Error, the message is shown and the form stays open with
    // the focus on the value. lnReturn is still kCancelled then, so leaving afterwards counts as a
    // cancel.
    try {
        lcReturn = condition();
    } catch (const Error& error) {
        context().desktop.show({error.text(), windowTitle(), Icon::Warning});
        return value_->setFocus();
    }
    lnReturn = kConfirmed;
    release();
}

}  // namespace dms
