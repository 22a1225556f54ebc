#pragma once

#include <QSpinBox>

#include "platform/widgets/data_control.h"

namespace dms {

/// A whole number with arrows.
class Spinner : public QSpinBox, public DataControl {
public:
    explicit Spinner(QWidget* parent, const QString& name = {}, Binding source = {});

    using DataControl::setValue;
    Value value() const override;
    bool readOnly() const override { return isReadOnly(); }
    void setReadOnlyValue(bool readOnly) override { setReadOnly(readOnly); }

    void stepBy(int steps) override;

protected:
    void display(const Value& value) override;
    bool isBeingTyped() const override { return typed_; }

private:
    bool typed_ = false;
};

}  // namespace dms
