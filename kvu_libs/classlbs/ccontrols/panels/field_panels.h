#pragma once

#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "platform/widgets/base/date_field.h"

namespace dms {

/// A mandatory mark, a label and one data control in a row.
class LabelledField : public Container {
public:
    clabel* Clabel1;  ///< the mark: "*" or a blank, set once at the start
    clabel* Clabel2;  ///< the field's label

protected:
    LabelledField(QWidget* parent, const QString& name, const std::optional<QString>& caption);

    void addField(QWidget& field);
    /// Only an enabled field is marked.
    void mark(const QWidget& field, bool mandatory);
};

class ccntcombobox : public LabelledField {
public:
    explicit ccntcombobox(QWidget* parent, const QString& name = {},
                          const std::optional<QString>& caption = {});

    ccombobox* Ccombobox1;
    bool llMust = false;  ///< mandatory

protected:
    void Init() override { mark(*Ccombobox1, llMust); }
};

class ccnttextboxm : public LabelledField {
public:
    explicit ccnttextboxm(QWidget* parent, const QString& name = {},
                          const std::optional<QString>& caption = {});

    ctextbox* Ctextbox1;
    bool llMust = false;  ///< mandatory

protected:
    void Init() override { mark(*Ctextbox1, llMust); }
};

/// Its spinner is always mandatory.
class ccntspinnerm : public LabelledField {
public:
    explicit ccntspinnerm(QWidget* parent, const QString& name = {},
                          const std::optional<QString>& caption = {});

    cspinner* Cspinner1;

protected:
    void Init() override { mark(*Cspinner1, true); }
};

/// The date field. Typed dates are reported to the form, and after the start so are those from the calendar
/// or from code.
class ccntdatum : public cnt_datum, public ControlMarks {
public:
    explicit ccntdatum(QWidget* parent, const QString& name = {}, Binding source = {});

protected:
    void Init() override;
};

}  // namespace dms
