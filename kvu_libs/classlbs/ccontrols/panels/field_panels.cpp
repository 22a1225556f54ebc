#include "kvu_libs/classlbs/ccontrols/panels/field_panels.h"

#include <QHBoxLayout>

#include "platform/widgets/appearance.h"

namespace dms {
namespace {

using DateBox = Tracked<TextBox, false>;

}  // namespace

LabelledField::LabelledField(QWidget* parent, const QString& name, const std::optional<QString>& caption)
    : Container(parent, name),
      Clabel1(new clabel(this, "Clabel1", "")),
      Clabel2(new clabel(this, "Clabel2", caption)) {
    Clabel1->setFixedWidth(fontMetrics().horizontalAdvance("**"));
    setForeColor(*Clabel1, Qt::red);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(Clabel1);
    row->addWidget(Clabel2);
}

void LabelledField::addField(QWidget& field) {
    static_cast<QHBoxLayout*>(layout())->addWidget(&field, 1);
    Clabel2->setBuddy(&field);
}

void LabelledField::mark(const QWidget& field, bool mandatory) {
    Clabel1->setText(mandatory && enabledState(field) ? "*" : " ");
}

ccntcombobox::ccntcombobox(QWidget* parent, const QString& name, const std::optional<QString>& caption)
    : LabelledField(parent, name, caption), Ccombobox1(new ccombobox(this, "Ccombobox1")) {
    addField(*Ccombobox1);
}

ccnttextboxm::ccnttextboxm(QWidget* parent, const QString& name, const std::optional<QString>& caption)
    : LabelledField(parent, name, caption), Ctextbox1(new ctextbox(this, "Ctextbox1")) {
    addField(*Ctextbox1);
}

ccntspinnerm::ccntspinnerm(QWidget* parent, const QString& name, const std::optional<QString>& caption)
    : LabelledField(parent, name, caption), Cspinner1(new cspinner(this, "Cspinner1")) {
    addField(*Cspinner1);
}

ccntdatum::ccntdatum(QWidget* parent, const QString& name, Binding source)
    : cnt_datum(parent, name, std::move(source), [](QWidget* field) { return new DateBox(field); }) {
    llEdit = false;
}

TrackedControl& ccntdatum::tracking() const {
    return *static_cast<DateBox*>(txtdatum);
}

void ccntdatum::Init() {
    cnt_datum::Init();
    tracking().lcOldcontrolsource = txtdatum->controlSource();
    tracking().lcOldValue = txtdatum->value();
    started_ = true;
}

void ccntdatum::DateChange(QDate date) {
    // The box has not been entered for this change, and what it remembers may be another record's date.
    if (!txtdatum->hasFocus())
        tracking().lcOldValue = txtdatum->value();
    cnt_datum::DateChange(date);
    if (started_)
        reportChange({*txtdatum, txtdatum->value(), tracking().lcOldValue});
}

}  // namespace dms
