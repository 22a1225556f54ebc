#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"
#include "kvu_libs/classlbs/cfind/find_rules.h"

// The members of the find bar. They hold its state and hand their events to it.
namespace dms {

class find_cnt;
class find_txt;

/// The operator button above a box; its click offers the operators.
class find_cmd : public Button {
public:
    find_cmd(find_cnt& bar, find_txt& box);

    Comparison lcOperator() const { return operator_; }
    void setOperator(Comparison comparison);
    void Click() override;

private:
    find_cnt& bar_;
    find_txt& box_;
    Comparison operator_ = Comparison::Equal;
};

/// The box under one column. It holds a text; a date box holds a date, except under the range operator. Its
/// changes are no changes of the form's record.
class find_txt : public ctextbox {
public:
    find_txt(find_cnt& bar, const SortingColumn& column, FindKey findKey, FindType type);

    Comparison comparison() const { return button->lcOperator(); }
    bool holdsDate() const { return value().is(Value::Type::Date); }
    /// The value as a text without blanks around it.
    QString typed() const;
    /// Gives it the empty value that its operator takes. Nothing is sought or filtered.
    void empty();
    /// Whether it was made for this column, or for one with its binding.
    bool serves(const SortingColumn& column) const;

    FindKey key;              ///< without a tag for a column that is no search key
    const FindType lcTyp;     ///< of the column
    const int lnPoradi;       ///< the column's number
    find_cmd* const button;   ///< stands above it
    bool llFind = false;      ///< it takes part in the filter
    bool llActivate = false;  ///< it holds the current seek

protected:
    void GotFocus() override;
    void LostFocus() override;
    void InteractiveChange() override;
    bool KeyPress(const QKeyEvent& pressed) override;
    bool checkEntry() override;

private:
    find_cnt& bar_;
    int columnId_;
};

/// The clear button: its first click empties the boxes, its second resets the operators.
class find_cmdclear : public PictureButton {
public:
    explicit find_cmdclear(QWidget* bar);

    /// Enables it for a first click again.
    void rearm();

    int lnStav = 0;  ///< clicks since the last change in a box
};

/// The switch between seeking and filtering.
class find_filtr : public PictureButton {
public:
    enum Mode { kSeek = 0, kFilter = 1 };

    explicit find_filtr(QWidget* bar);

    /// Shows the mode to which a click leads.
    void setMode(Mode mode);

    Mode lnStav = kSeek;
};

}  // namespace dms
