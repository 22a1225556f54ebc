#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include "platform/widgets/data_control.h"

namespace dms {

/// Its value is a logical or, once it has been given a number, 0 or 1.
class CheckBox : public QCheckBox, public DataControl {
public:
    explicit CheckBox(QWidget* parent, const QString& name = {}, const QString& caption = {},
                      Binding source = {});

    Value value() const override;
    bool readOnly() const override;
    void setReadOnlyValue(bool readOnly) override;

protected:
    void display(const Value& value) override;
    void nextCheckState() override;

private:
    bool numeric_ = false;
    bool readOnly_ = false;
};

class OptionButton : public QRadioButton, public Control {
public:
    explicit OptionButton(QWidget* parent, const QString& name = {}, const QString& caption = {});
};

/// Its value is the number of the chosen option, from 1; 0 for none. It has the focus while an option has.
class OptionGroup : public QWidget, public DataControl {
public:
    explicit OptionGroup(QWidget* parent, const QString& name = {}, const QStringList& captions = {},
                         Qt::Orientation orientation = Qt::Vertical);

    /// Takes a button that was made with this group as its parent.
    void addOption(OptionButton* button);
    OptionButton& option(int number) const;
    int optionCount() const;

    Value value() const override;
    bool readOnly() const override;
    void setReadOnlyValue(bool readOnly) override;

protected:
    void display(const Value& value) override;

private:
    void optionChosen(int number);

    QButtonGroup* options_;
    int chosen_ = 0;
    bool readOnly_ = false;
};

/// One line of a ComboBox or ListBox.
struct Choice {
    QString text;
    Value value;  ///< null: the text is the value
    bool enabled = true;
    bool separator = false;
};

/// A drop-down list. Its value is the chosen line's; null while none is chosen. Once made editable, a text
/// that no line has is its own value.
class ComboBox : public QComboBox, public DataControl {
public:
    explicit ComboBox(QWidget* parent, const QString& name = {}, Binding source = {});

    /// Replaces the lines. The value stays when a line has it.
    void setChoices(std::vector<Choice> choices);
    const std::vector<Choice>& choices() const { return choices_; }
    /// The table that the lines mirror; empty for a list that is filled entry by entry. Only such a list is
    /// part of a saved state.
    QString rowSource;

    Value value() const override;
    bool readOnly() const override;
    void setReadOnlyValue(bool readOnly) override;

    void showPopup() override;

protected:
    void display(const Value& value) override;
    bool isBeingTyped() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::vector<Choice> choices_;
    Value given_;  ///< may be one that no line has yet
    int lineBefore_ = -1;
    bool readOnly_ = false;
};

/// A list with the values of a ComboBox.
class ListBox : public QListWidget, public DataControl {
public:
    explicit ListBox(QWidget* parent, const QString& name = {}, Binding source = {});

    void setChoices(std::vector<Choice> choices);
    const std::vector<Choice>& choices() const { return choices_; }

    Value value() const override;
    bool readOnly() const override;
    void setReadOnlyValue(bool readOnly) override;

protected:
    void display(const Value& value) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int chosenLine() const;
    void takeInput(QEvent& event, const std::function<void()>& handle);

    std::vector<Choice> choices_;
    Value given_;  ///< may be one that no line has yet
    bool readOnly_ = false;
};

}  // namespace dms
