#pragma once

#include <QLineEdit>

#include "platform/widgets/controls/entry_format.h"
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
    ~TextBox() override;

    Value value() const override;
    bool readOnly() const override { return isReadOnly(); }
    void setReadOnlyValue(bool readOnly) override { setReadOnly(readOnly); }

    /// See displayText().
    const QString& picture() const { return picture_; }
    void setPicture(const QString& picture);
    /// Asks the layout for room for this many characters; by default those of the picture or field.
    void setWidthInCharacters(int characters);

    bool selectOnEntry = false;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void display(const Value& value) override;
    bool isBeingTyped() const override { return typed_; }
    void focusArrived() override;
    void focusGone() override;
    bool checkEntry() override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    EntryFormat entryFormat() const;
    void showText();
    void takeText(bool byUser);
    int widthInPixels() const;

    QString picture_;
    Value::Type type_ = Value::Type::Text;
    Value value_ = QString();
    QString textOfValue_;  ///< the text that stands for value_
    int characters_ = 0;
    bool enteredByMouse_ = false;
    bool settingText_ = false;
    bool typed_ = false;
};

}  // namespace dms
