#pragma once

#include <QPlainTextEdit>

#include "platform/widgets/data_control.h"

namespace dms {

/// Several lines of text. Its value has CR LF line ends; Tab leaves the box.
class EditBox : public QPlainTextEdit, public DataControl {
public:
    explicit EditBox(QWidget* parent, const QString& name = {}, Binding source = {});

    Value value() const override;
    bool readOnly() const override { return isReadOnly(); }
    void setReadOnlyValue(bool readOnly) override { setReadOnly(readOnly); }

protected:
    void display(const Value& value) override;
    bool isBeingTyped() const override { return document()->isModified(); }
};

}  // namespace dms
