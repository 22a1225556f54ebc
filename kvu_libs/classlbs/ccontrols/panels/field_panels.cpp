#include "kvu_libs/classlbs/ccontrols/panels/field_panels.h"

#include <QHBoxLayout>
#include <QScopedValueRollback>

#include "platform/widgets/appearance.h"

namespace dms {
namespace {

/// Reports a date that code gives it as it does one that is typed. Following its record is no change.
class DateBox : public Tracked<TextBox, false> {
public:
    using Tracked::Tracked;

    void refresh() override {
        const QScopedValueRollback following(reportsCode, false);
        Tracked::refresh();
    }

    bool reportsCode = false;

protected:
    void display(const Value& date) override {
        const Value before = value();
        Tracked::display(date);
        // A box that is masked or unmasked holds a text on one side of the change.
        if (!reportsCode || date == before || date.type() != before.type())
            return;
        // Unless the box has been entered, what it remembers may be another record's date.
        if (!hasFocus())
            lcOldValue = before;
        reportChange({*this, date, lcOldValue});
    }
};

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

void ccntdatum::Init() {
    cnt_datum::Init();
    auto& box = static_cast<DateBox&>(*txtdatum);
    box.lcOldcontrolsource = box.controlSource();
    box.lcOldValue = box.value();
    box.reportsCode = true;
}

}  // namespace dms
