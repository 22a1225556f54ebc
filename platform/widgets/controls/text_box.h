#pragma once

#include <QLineEdit>

#include "platform/widgets/data_control.h"

namespace dms {

/// One line of text, a number or a date: the type is that of the value it was last given, text at first.
///
/// At rest it shows the value by its picture; with the focus, a number is shown bare for editing and takes a
/// comma or a point. Numbers stand at the right. Without a picture of its own a bound box takes its field's,
/// so nothing can be typed that the field cannot hold. An unfinished date keeps the focus, with a notice.
class TextBox : public QLineEdit, public DataControl {
public:
    explicit TextBox(QWidget* parent, const QString& name = {}, Binding source = {});

    Value value() const override;
    bool readOnly() const override { return isReadOnly(); }
    void setReadOnlyValue(bool readOnly) override { setReadOnly(readOnly); }

    /// See displayText().
    const QString& picture() const { return picture_; }
    void setPicture(const QString& picture);
    /// Stands behind the value while the box is at rest, such as " Kč/ČJ".
    void setSuffix(const QString& suffix);
    /// Asks the layout for room for this many characters; by default those of the picture or field.
    void setWidthInCharacters(int characters);

    bool selectOnEntry = false;

protected:
    void display(const Value& value) override;

private:
    QString picture_;
};

}  // namespace dms
